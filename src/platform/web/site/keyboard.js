// The on-screen keyboard: while the game waits for a name, a tap on its field (or within a cell of
// it) focuses a text input laid over the field, which opens a phone's keyboard. What is typed there
// goes to the game's name editor as keys; Enter accepts, as a tap on OK does. It is for the eye and the
// finger alone: assistive technology has the mirror's labelled name field (mirror.js).
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var form = document.getElementById('name-form');
  var input = document.getElementById('name-input');
  var keyboard = { field: null, queue: function () {}, nameShown: function () { return ''; } };
  var typed = '';

  // Lays the input over the field, so that the browser keeps the field in view above the keyboard.
  function place() {
    var field = keyboard.field, box = canvas.getBoundingClientRect();
    if (!field) return;
    input.style.left = box.left + (field.column - 1) * 8 * box.width / 640 + 'px';
    input.style.top = box.top + (field.row - 1) * 16 * box.height / 400 + 'px';
    input.style.width = field.width * 8 * box.width / 640 + 'px';
  }

  function close() {
    if (document.activeElement !== input) return;
    input.blur();
    canvas.focus();
  }

  keyboard.fieldAt = function (row, column, width, offset) {
    keyboard.field = width > 0 ? { row: row, column: column, width: width, offset: offset } : null;
    if (!keyboard.field) close();
  };

  // A tap let go at the picture's pixel (x, y): on the field or within a cell of it, the keyboard.
  keyboard.tapped = function (x, y) {
    var field = keyboard.field;
    if (!field) return;
    var row = Math.floor(y / 16) + 1, column = Math.floor(x / 8) + 1;
    if (row < field.row - 1 || row > field.row + 1 || column < field.column - 1 || column > field.column + field.width) return;
    place();
    input.value = typed = keyboard.nameShown();
    input.focus();
  };

  // The input's text against what it held: the characters taken away as Backspaces, the new ones typed.
  input.addEventListener('input', function () {
    var now = input.value, same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) ++same;
    for (var gone = typed.length; gone > same; --gone) keyboard.queue([4, 42, 0, 0]);
    Array.from(now.slice(same)).forEach(function (character) {
      keyboard.queue([5, character.codePointAt(0), 0, 0]);
    });
    // The game has taken the keys (it runs as they are queued): the input holds the name as the field
    // shows it, so that a keyboard's word replacement works on that (the first key replaces the
    // name the field held).
    var shown = keyboard.nameShown();
    if (now.replace(/ +$/, '') !== shown) input.value = shown;
    typed = input.value;
  });
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    keyboard.queue([4, 40, 0, 0]);  // Enter
  });
  window.addEventListener('resize', place);

  window.vorKeyboard = keyboard;
})();
