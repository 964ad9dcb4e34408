// The game for assistive technology, beside the canvas: a polite live region with the news of each
// change, the score card as a grid whose active cell is the box under the pointer, the dice and
// buttons (activating one types its key), a side screen's text and the setup screen's name field.
// The game describes the screen (web/spoken_json.h); this only puts the description into the page.
(function () {
  'use strict';

  var mirror = document.getElementById('mirror');
  var news = document.getElementById('news');
  var board = document.getElementById('mirror-board');
  var card = document.getElementById('card');
  var totals = document.getElementById('totals');
  var controls = document.getElementById('controls');
  var text = document.getElementById('mirror-text');
  var setup = document.getElementById('mirror-setup');
  var nameLabel = document.getElementById('name-label');
  var nameField = document.getElementById('name-field');
  var queue = function () {};
  var told = '';

  function setText(element, value) {
    if (element.textContent !== value) element.textContent = value;
  }
  function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  // The same words twice are announced twice: the second time they end in a no-break space.
  function announce(words) {
    if (!words) return;
    told = told === words ? words + '\u00a0' : words;
    news.textContent = told;
  }

  function showCard(rows, activeRow, activeColumn) {
    while (card.rows.length > rows.length) card.deleteRow(-1);
    rows.forEach(function (cells, r) {
      var line = card.rows[r] || card.insertRow(-1);
      while (line.cells.length > cells.length) line.deleteCell(-1);
      cells.forEach(function (cell, c) {
        var place = line.cells[c];
        if (!place) {
          place = document.createElement(r === 0 || c === 0 ? 'th' : 'td');
          if (r === 0) place.setAttribute('scope', 'col');
          else if (c === 0) place.setAttribute('scope', 'row');
          place.id = 'card-' + r + '-' + c;
          line.appendChild(place);
        }
        setText(place, cell.text);
        if (cell.label) setAttribute(place, 'aria-label', cell.label);
        else place.removeAttribute('aria-label');
        setAttribute(place, 'aria-selected', r === activeRow && c === activeColumn ? 'true' : 'false');
      });
    });
    if (activeRow >= 0) setAttribute(card, 'aria-activedescendant', 'card-' + activeRow + '-' + activeColumn);
    else card.removeAttribute('aria-activedescendant');
  }

  function showControls(list) {
    while (controls.children.length > list.length) controls.removeChild(controls.lastChild);
    list.forEach(function (control, k) {
      var button = controls.children[k];
      if (!button) {
        button = document.createElement('button');
        button.type = 'button';
        button.addEventListener('click', function () { queue([5, button.dataset.key.codePointAt(0), 0, 0]); });
        controls.appendChild(button);
      }
      setText(button, control.name);
      setAttribute(button, 'aria-keyshortcuts', control.shortcuts);
      button.dataset.key = control.key;
      if (control.toggle) setAttribute(button, 'aria-pressed', control.pressed ? 'true' : 'false');
      else button.removeAttribute('aria-pressed');
    });
  }

  function showText(value) {
    var lines = value ? value.split('\n') : [];
    while (text.children.length > lines.length) text.removeChild(text.lastChild);
    lines.forEach(function (line, k) {
      var paragraph = text.children[k] || text.appendChild(document.createElement('p'));
      setText(paragraph, line);
    });
  }

  function show(spoken) {
    board.hidden = spoken.screen !== 'board';
    setup.hidden = spoken.screen !== 'setup';
    text.hidden = spoken.screen === 'board';
    if (spoken.screen === 'board') {
      showCard(spoken.card, spoken.activeRow, spoken.activeColumn);
      setText(totals, spoken.totals);
      showControls(spoken.controls);
    } else {
      showText(spoken.text);
      setAttribute(text, 'aria-label', spoken.screen === 'help' ? 'Help' : spoken.screen === 'masters' ? 'Masters' : 'Setup');
    }
    if (spoken.screen === 'setup') {
      setText(nameLabel, spoken.nameLabel || 'Player name');
      if (nameField.value !== spoken.nameField) nameField.value = spoken.nameField;
    }
    announce(spoken.news);
  }

  // The name field's keys go to the game's name editor (the page leaves a text input's keys to it):
  // a character typed, Backspace and Enter; the field then shows the name as the game has it.
  nameField.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.key === 'Enter') queue([4, 40, 0, 0]);
    else if (event.key === 'Backspace') queue([4, 42, 0, 0]);
    else if ([...event.key].length === 1) queue([5, event.key.codePointAt(0), 0, 0]);
    else return;
    event.preventDefault();
  });

  // Keys pressed in the mirror go on to the game, as on the canvas, but for those that work a
  // button or move between the mirror's elements.
  mirror.addEventListener('keydown', function (event) {
    var onButton = event.target.tagName === 'BUTTON';
    if (event.key === 'Tab' || (onButton && (event.key === 'Enter' || event.key === ' '))) event.stopPropagation();
  });

  window.vorMirror = {
    // `queueEvent(event)` queues an input event for the game as page.js has them ([kind, value, 0, 0]:
    // 5 a character typed, 4 a key's USB usage); `spoken` is the game's description.
    connect: function (queueEvent) { queue = queueEvent; },
    show: show,
  };
})();
