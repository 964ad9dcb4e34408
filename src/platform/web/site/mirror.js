// The game for assistive technology. The canvas is the game's one widget (an application: a screen
// reader hands it every key while it has focus); inside it, where the game waits, the focus goes to
// the name field, a question's dialog or a side screen's text (its lines read one by one with Up and
// Down), and back to the canvas on the board. Beside it, read in the page: a polite live region with
// the news of each change, the score card as a table, and the dice and buttons as a toolbar
// (activating one types its key).
// The game describes the screen (web/spoken_json.h); this only puts the description into the page.
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var news = document.getElementById('news');
  var board = document.getElementById('mirror-board');
  var card = document.getElementById('card');
  var totals = document.getElementById('totals');
  var controls = document.getElementById('controls');
  var setup = document.getElementById('mirror-setup');
  var nameLabel = document.getElementById('name-label');
  var nameField = document.getElementById('name-field');
  var question = document.getElementById('question');
  var questionText = document.getElementById('question-text');
  var sideScreen = document.getElementById('side-screen');
  var queue = function () {};
  var told = '';
  var shownText = '';
  var pages = 0;
  var onSetup = false;

  function setText(element, value) {
    if (element.textContent !== value) element.textContent = value;
  }
  function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }
  function typeKey(key) { queue([5, key.codePointAt(0), 0, 0]); }

  // The same words twice are announced twice: the second time they end in a no-break space.
  function announce(words) {
    if (!words) return;
    told = told === words ? words + '\u00a0' : words;
    news.textContent = told;
  }

  // Where the game waits, the focus follows, as long as the player is in the game (not on the Hint
  // button, the toolbar or a link beside it).
  function inGame() {
    var at = document.activeElement;
    return !at || at === document.body || at === canvas || canvas.contains(at);
  }
  function focusIn(element) {
    if (inGame() && document.activeElement !== element) element.focus();
  }

  function showCard(rows) {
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
          line.appendChild(place);
        }
        setText(place, cell.text);
      });
    });
  }

  // The toolbar: one Tab stop, the arrows, Home and End between its buttons.
  var current = 0;
  function rove() {
    Array.prototype.forEach.call(controls.children, function (button, k) {
      setAttribute(button, 'tabindex', k === current ? '0' : '-1');
    });
  }
  function showControls(list) {
    while (controls.children.length > list.length) controls.removeChild(controls.lastChild);
    list.forEach(function (control, k) {
      var button = controls.children[k];
      if (!button) {
        button = document.createElement('button');
        button.type = 'button';
        button.addEventListener('click', function () {
          if (button.getAttribute('aria-disabled') !== 'true') typeKey(button.dataset.key);
        });
        button.addEventListener('focus', function () { current = k; rove(); });
        controls.appendChild(button);
      }
      setText(button, control.name);
      setAttribute(button, 'aria-keyshortcuts', control.shortcuts);
      button.dataset.key = control.key;
      if (control.toggle) setAttribute(button, 'aria-pressed', control.pressed ? 'true' : 'false');
      else button.removeAttribute('aria-pressed');
      setAttribute(button, 'aria-disabled', control.enabled ? 'false' : 'true');
    });
    rove();
  }
  controls.addEventListener('keydown', function (event) {
    var count = controls.children.length, to = -1;
    if (event.key === 'ArrowRight' || event.key === 'ArrowDown') to = (current + 1) % count;
    else if (event.key === 'ArrowLeft' || event.key === 'ArrowUp') to = (current + count - 1) % count;
    else if (event.key === 'Home') to = 0;
    else if (event.key === 'End') to = count - 1;
    if (to < 0) return;
    event.preventDefault();
    controls.children[to].focus();
  });

  // A side screen's text as a page of its own, made anew for each page so that a screen reader
  // reads it from its start when it takes the focus.
  function showSideScreen(spoken) {
    var text = spoken.title + '\n' + spoken.keys + '\n' + spoken.text;
    if (text === shownText && !sideScreen.hidden) return;
    shownText = text;
    var page = document.createElement('div');
    page.setAttribute('role', 'article');
    page.setAttribute('aria-label', spoken.title);
    page.tabIndex = -1;
    // The title first, where the reading starts; the keys last, and told with the title at the focus.
    // Each line takes the focus in turn and is told by its label alone.
    [spoken.title + '.'].concat(spoken.text.split('\n'), [spoken.keys]).forEach(function (line) {
      var paragraph = page.appendChild(document.createElement('p'));
      paragraph.setAttribute('aria-label', line);
      paragraph.appendChild(document.createElement('span')).textContent = line;
      paragraph.firstChild.setAttribute('aria-hidden', 'true');
      paragraph.tabIndex = -1;
    });
    page.lastChild.id = 'side-screen-keys-' + (++pages);
    page.setAttribute('aria-describedby', page.lastChild.id);
    var old = Array.prototype.slice.call(sideScreen.children);
    sideScreen.appendChild(page);  // the old page goes once the new one has the focus
    sideScreen.hidden = false;
    focusIn(page);
    old.forEach(function (gone) { sideScreen.removeChild(gone); });
  }

  // Up and Down take the focus from line to line of a side screen's text, Home and End to its ends.
  sideScreen.addEventListener('keydown', function (event) {
    var lines = sideScreen.querySelectorAll('p'), at = Array.prototype.indexOf.call(lines, document.activeElement);
    var to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: lines.length - 1 }[event.key];
    if (to === undefined || !lines.length) return;
    event.preventDefault();
    lines[Math.max(0, Math.min(lines.length - 1, to))].focus();
  });

  // The focus moves before anything is hidden: a screen reader whose focus goes away with a hidden
  // element loses its place.
  function show(spoken) {
    var onBoard = spoken.screen === 'board', side = spoken.screen === 'help' || spoken.screen === 'masters';
    var hadFocus = inGame();
    if (onBoard) {
      showCard(spoken.card);
      setText(totals, spoken.totals);
      showControls(spoken.controls);
    }
    board.hidden = !onBoard;
    if (spoken.screen === 'setup') {
      setup.hidden = false;
      setText(nameLabel, spoken.nameLabel || 'Player name');
      if (nameField.value !== spoken.nameField) nameField.value = spoken.nameField;
      if (hadFocus) focusIn(nameField);
    }
    if (side) showSideScreen(spoken);  // the page says it as it takes the focus
    if (spoken.question) {
      setText(questionText, spoken.news || spoken.question);
      question.hidden = false;
      if (hadFocus && spoken.news) question.focus();  // the dialog says it
      else announce(spoken.news);
    }
    if (onBoard && !spoken.question && hadFocus) focusIn(canvas);
    if (!spoken.question) question.hidden = true;
    // A screen the focus leaves is taken away once the screen reader has followed the focus: the
    // browser reports a removal before a focus change made in the same moment.
    if (spoken.screen !== 'setup' && !setup.hidden) {
      setTimeout(function () { if (!onSetup) setup.hidden = true; }, 250);
    }
    onSetup = spoken.screen === 'setup';
    if (!side && !sideScreen.hidden) {
      shownText = '';
      setTimeout(function () { if (!shownText) sideScreen.hidden = true; }, 250);
    }
    if (!side && !spoken.question) announce(spoken.news);
  }

  // The name field's keys go to the game's name editor (the page leaves a text input's keys to it):
  // a character typed, Backspace and Enter; the field then shows the name as the game has it.
  nameField.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.key === 'Enter') queue([4, 40, 0, 0]);
    else if (event.key === 'Backspace') queue([4, 42, 0, 0]);
    else if ([...event.key].length === 1) typeKey(event.key);
    else return;
    event.preventDefault();
  });

  // The game's keys are in its description until the player first uses one.
  canvas.addEventListener('keydown', function () { canvas.removeAttribute('aria-describedby'); });

  // YES and NO of a question's dialog type their keys.
  Array.prototype.forEach.call(question.querySelectorAll('button'), function (button) {
    button.addEventListener('click', function () { typeKey(button.dataset.key); });
  });

  // A screen reader says nothing of a focus that leaves the game's application for an element beside
  // it: the focus goes first to `place` (a dialog is told; another element only takes the reader there)
  // and then, once the reader has followed, to `target`, which is told.
  function focusBeside(place, target) {
    place.focus();
    setTimeout(function () { if (document.activeElement === place) target.focus(); }, 250);
  }

  // The game takes the focus again from a view beside it (the record), which a screen reader may
  // leave unsaid: the live region says where the player is.
  function focusGame() {
    canvas.focus();
    announce('The board.');
  }

  window.vorMirror = {
    focusBeside: focusBeside,
    focusGame: focusGame,
    // `queueEvent(event)` queues an input event for the game as page.js has them ([kind, value, 0, 0]:
    // 5 a character typed, 4 a key's USB usage); `spoken` is the game's description.
    connect: function (queueEvent) { queue = queueEvent; },
    show: show,
    // Whether a key pressed on `element` is the game's: the canvas and what lies in it, but a
    // button's Enter and Space, which press the button, a side screen's keys between its lines, and
    // Tab, which moves the focus.
    takesKeys: function (element, key) {
      if (key === 'Tab') return false;
      if (element === canvas || element === nameField) return true;  // the field's own keys it took already
      if (!canvas.contains(element)) return false;
      if (sideScreen.contains(element)) return ['ArrowDown', 'ArrowUp', 'Home', 'End'].indexOf(key) < 0;
      return !(element.tagName === 'BUTTON' && (key === 'Enter' || key === ' '));
    },
  };
})();
