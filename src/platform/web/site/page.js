// The page around the game: one tab at a time, mouse, touch and keys queued for the game, its waits
// as timers, the storage notice and the farewell. The picture is picture.js's, the on-screen
// keyboard keyboard.js's.
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var picture = window.vorPicture;
  var keyboard = window.vorKeyboard;
  var notice = document.getElementById('notice');

  var page = {
    events: [],
    tones: window.vorTones,
    wakeUp: null,
    timer: 0,
  };

  // --- Drawing -------------------------------------------------------------------------------
  page.draw = function (heap, start, x, y, width, height) {
    if (!page.firstFrame) page.firstFrame = performance.now();  // since navigation (the benchmark)
    picture.draw(heap, start, x, y, width, height);
  };
  page.wholeMultiples = function (whole) {
    picture.setWholeMultiples(whole);
    placeHint();
  };
  function fit() {
    picture.fit();
    placeHint();
  }
  window.addEventListener('resize', placeHint);  // after the picture's own fit

  // --- The Hint button (for touch) and the record's links: where they cover nothing -------------
  // Beside the picture and the page's lines where there is room for them, else over board cells that
  // stay blank. The Hint button is the board's alone.
  var hint = document.getElementById('hint');
  var bar = document.getElementById('page-buttons');
  var kBarCells = { row: 6, column: 46, width: 34 };
  var kGap = 8;

  // The canvas and the page's lines in the flow.
  function taken() {
    var boxes = [];
    Array.prototype.forEach.call(canvas.parentElement.children, function (child) {
      var style = getComputedStyle(child);
      if (child === bar || style.display === 'none' || style.position !== 'static') return;
      boxes.push(child.getBoundingClientRect());
    });
    return boxes;
  }

  function freeAt(left, top, size, boxes) {
    var right = left + size.width, bottom = top + size.height;
    if (left < kGap || top < kGap || right > innerWidth - kGap || bottom > innerHeight - kGap) return false;
    return boxes.every(function (box) {
      return box.width === 0 || right + kGap <= box.left || left >= box.right + kGap ||
             bottom + kGap <= box.top || top >= box.bottom + kGap;
    });
  }

  function placeBarAt(left, top) {
    bar.style.left = left + 'px';
    bar.style.top = top + 'px';
  }

  function placeHint() {
    bar.hidden = hint.hidden && recordLink.hidden;
    if (bar.hidden) return;
    bar.removeAttribute('style');
    var box = canvas.getBoundingClientRect(), size = bar.getBoundingClientRect(), boxes = taken(), gap = kGap;
    var below = Math.max.apply(null, boxes.map(function (b) { return b.bottom; }));
    var beside = Math.max.apply(null, boxes.map(function (b) { return b.right; }));
    var places = [[box.right - size.width, below + gap], [beside + gap, box.bottom - size.height],
                  [box.right + gap, box.bottom - size.height], [box.right - size.width, box.bottom + gap],
                  [innerWidth - size.width - gap, innerHeight - size.height - gap]];
    for (var k = 0; k < places.length; ++k) {
      if (freeAt(places[k][0], places[k][1], size, boxes)) return placeBarAt(places[k][0], places[k][1]);
    }
    var cellWidth = box.width / 80, cellHeight = box.height / 25;
    placeBarAt(box.left + (kBarCells.column - 1) * cellWidth, box.top + (kBarCells.row - 1) * cellHeight);
    bar.style.width = kBarCells.width * cellWidth + 'px';
    bar.style.height = cellHeight + 'px';
    bar.style.justifyContent = 'flex-end';
    bar.style.fontSize = Math.max(8, Math.floor(cellHeight * 0.6)) + 'px';
    bar.style.lineHeight = '1';
  }

  function showHint(shown) {
    if (hint.hidden !== shown) return;
    hint.hidden = !shown;
    placeHint();
  }

  // --- Waiting -------------------------------------------------------------------------------
  function resume() {
    var wakeUp = page.wakeUp;
    if (!wakeUp) return;
    page.wakeUp = null;
    clearTimeout(page.timer);
    wakeUp();
  }

  // What the game changed in its directory is stored each time it goes to sleep. Once the game has
  // ended its stack sleeps for good: nothing wakes it, and no event is queued.
  page.wait = function (ms, wakeUp, gameMs) {
    if (page.storeChanges) page.storeChanges();
    if (page.ended) return;
    if (page.events.length) { wakeUp(); return; }
    page.wakeUp = wakeUp;
    page.gameMs = gameMs;  // no end, or a far one: the game waits for the player (the tests look)
    if (ms >= 0) page.timer = setTimeout(resume, ms);
  };

  function queue(event) {
    if (page.ended) return;
    page.events.push(event);
    resume();
  }

  // Called from inside the game: it takes the event when it next looks or waits.
  page.wake = function () { page.events.push([6, 0, 0, 0]); };
  page.tones.onHeard = function () { queue([6, 0, 0, 0]); };
  keyboard.queue = queue;

  // --- Leaving ---------------------------------------------------------------------------------
  // A page hidden, frozen or left may be closed or discarded without another word: the game keeps
  // an unfinished game at once, and the player is away until the next press or key.
  function away() { queue([8, 0, 0, 0]); }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') away();
  });
  window.addEventListener('pagehide', away);
  document.addEventListener('freeze', away);

  // --- Input ---------------------------------------------------------------------------------
  function at(event) {
    var box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * 640 / box.width),
            Math.floor((event.clientY - box.top) * 400 / box.height)];
  }

  canvas.addEventListener('pointerdown', function (event) {
    event.preventDefault();
    canvas.focus();
    canvas.setPointerCapture(event.pointerId);
    page.tones.allow();
    var place = at(event), finger = event.pointerType === 'touch';
    queue([1, place[0], place[1], finger ? 1 : 0]);
    if (finger) queue([7, 0, place[0], place[1]]);  // a finger: the left button
    else queue([2, event.button, place[0], place[1]]);
  });
  function released(event) {
    var place = at(event);
    queue([3, event.pointerType === 'touch' ? 0 : event.button, place[0], place[1]]);
    return place;
  }
  canvas.addEventListener('pointerup', function (event) {
    var place = released(event);
    if (event.pointerType === 'touch') keyboard.tapped(place[0], place[1]);  // in the gesture, as browsers ask
  });
  canvas.addEventListener('pointercancel', released);  // a touch the browser took over: let go
  canvas.addEventListener('pointermove', function (event) {
    var place = at(event);
    queue([1, place[0], place[1], event.pointerType === 'touch' ? 1 : 0]);
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // A click beside the canvas gives the game the focus again, as a click on it does.
  document.addEventListener('pointerdown', function (event) {
    if (event.target === document.body || event.target === document.querySelector('main')) canvas.focus();
  });

  // The browser's key names as USB usage codes, the numbering the game's key table uses.
  var usages = { Enter: 40, NumpadEnter: 88, Escape: 41, Backspace: 42, Tab: 43, Insert: 73, Home: 74,
                 PageUp: 75, Delete: 76, End: 77, PageDown: 78, ArrowRight: 79, ArrowLeft: 80,
                 ArrowDown: 81, ArrowUp: 82 };
  for (var f = 1; f <= 12; ++f) usages['F' + f] = 57 + f;
  for (var letter = 0; letter < 26; ++letter) usages['Key' + String.fromCharCode(65 + letter)] = 4 + letter;

  // Keys are the game's while it has the focus, and only then: the Hint button, the mirror's toolbar
  // and the links keep theirs, and Tab always moves the focus on.
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Tab') document.body.classList.add('tabbing');  // the focus is shown from now on
    if (page.ended) return;  // the farewell's keys are the page's own: Play again
    if (event.defaultPrevented) return;  // taken already: the mirror's name field sends its own text
    if (!window.vorMirror.takesKeys(event.target, event.key)) return;
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');  // types, on many layouts
    if (event.metaKey || (event.altKey && !altGraph)) return;
    page.tones.allow();
    var usage = usages[event.code] || 0;
    var text = (!event.ctrlKey || altGraph) && [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
    if (text) {
      queue([5, text, 0, 0]);
    } else if (usage && !(event.ctrlKey && usage < 30)) {
      queue([4, usage, 0, 0]);
    } else if (usage) {
      queue([4, usage, 1, 0]);  // Control with a letter: the browser keeps its own shortcut too
      return;
    } else {
      return;
    }
    if (event.key !== 'F5' && event.key !== 'F11' && event.key !== 'F12') event.preventDefault();
  });

  // --- The name field -------------------------------------------------------------------------
  page.textField = keyboard.fieldAt;
  keyboard.nameShown = function () {
    var field = keyboard.field, cells = page.cells ? page.cells() : null, text = '';
    if (!field || !cells) return '';
    for (var i = 0; i < field.width; ++i) text += String.fromCharCode(cells[field.offset + 2 * i]);
    return text.replace(/ +$/, '');
  };

  // --- The mirror for assistive technology (mirror.js) -------------------------------------
  page.speak = function (spoken) {
    showHint(spoken.screen === 'board');
    window.vorMirror.show(spoken);
  };
  window.vorMirror.connect(function (event) {
    page.tones.allow();
    queue(event);
  });

  // --- Storage, images, the end --------------------------------------------------------------
  page.storageUnavailable = function () {
    if (!notice.hidden) return;
    notice.textContent = 'This browser keeps no storage for this page: nothing will be kept after it closes.';
    notice.hidden = false;
    fit();
  };

  page.loadImages = function (write, done) {
    fetch('images.txt').then(function (list) { return list.text(); }).then(function (text) {
      var names = text.split('\n').filter(function (name) { return name; });
      return Promise.all(names.map(function (name) {
        return fetch(name).then(function (file) {
          if (!file.ok) return;  // the game says which image it misses
          return file.arrayBuffer().then(function (bytes) { write(name, new Uint8Array(bytes)); });
        });
      }));
    }).catch(function () {}).then(done);
  };

  // The coach's table is large beside the images: it comes after the first screen, before any hint
  // (which says it is loading meanwhile). Then the page has all it needs to play (site/offline.js).
  page.arriving = {};
  function settled() { window.dispatchEvent(new Event('vorsettled')); }
  page.loadLater = function (write) {
    page.arriving['COACH.TBL'] = true;
    fetch('COACH.TBL').then(function (file) {
      if (!file.ok) return;  // no table: the hint says so
      return file.arrayBuffer().then(function (bytes) { write('COACH.TBL', new Uint8Array(bytes)); });
    }).catch(function () {}).then(function () {
      delete page.arriving['COACH.TBL'];
      queue([6, 0, 0, 0]);  // the game may show what waited for it (the record)
      settled();
    });
  };

  // The review of the last game and the statistics: over the page when a game ends, and behind the
  // link from then on (at a load too, once the coach's table is in).
  var record = document.getElementById('record'), recordLink = document.getElementById('record-link');
  var recordView = document.getElementById('record-view'), recordClose = document.getElementById('record-close');
  // The record takes the focus while it covers the board, a screen reader reading it from its start.
  function showRecord(shown) {
    var wasShown = !recordView.hidden;
    record.hidden = recordView.hidden = !shown;
    if (shown) recordView.scrollTop = 0;
    if (shown) window.vorMirror.focusBeside(recordView, recordClose);
    else if (wasShown) window.vorMirror.focusGame();
    else canvas.focus();
  }
  page.showText = function (text, inView) {
    window.vorRecord.show(record, text);
    recordLink.hidden = !text;
    placeHint();
    if (text && inView) showRecord(true);
  };
  document.getElementById('record-toggle').addEventListener('click', function (event) {
    event.preventDefault();
    showRecord(record.hidden);
  });
  recordClose.addEventListener('click', function () { showRecord(false); });
  document.addEventListener('keydown', function (event) {  // wherever a screen reader's caret is
    if (event.key === 'Escape' && !recordView.hidden) showRecord(false);
  });

  // The replay of the last game: the V key, as if typed on the board, with the board in view.
  document.getElementById('replay-link').addEventListener('click', function (event) {
    event.preventDefault();
    showRecord(false);
    queue([5, 'V'.codePointAt(0), 0, 0]);
    canvas.focus();
  });

  // The hint: the T key, as if typed on the board.
  hint.addEventListener('click', function () {
    if (hint.hidden) return;
    queue([5, 'T'.codePointAt(0), 0, 0]);
    canvas.focus();
  });

  page.end = function (status, lastLine) {
    page.ended = true;
    page.events.length = 0;
    canvas.hidden = true;
    showHint(false);
    document.getElementById('last-line').textContent = lastLine;
    // The farewell is a dialog, told as it takes the focus; its button has it then.
    var farewell = document.getElementById('farewell');
    farewell.hidden = false;
    window.vorMirror.focusBeside(farewell, document.getElementById('again'));
    page.tones.stop();
  };
  document.getElementById('again').addEventListener('click', function () { location.reload(); });

  // --- One tab at a time ---------------------------------------------------------------------
  function start() {
    window.Module = { vorPage: page, print: console.log, printErr: console.warn };
    var script = document.createElement('script');
    script.src = 'vor.js';
    document.body.appendChild(script);
  }

  function hold() {
    start();
    return new Promise(function () {});  // held as long as the page lives
  }

  // Refused while the other tab plays; its going hands the lock over, and the game starts here.
  function refuse() {
    settled();
    canvas.hidden = true;
    notice.textContent = 'VOR is already open in another tab or window of this browser. ' +
                         'It starts here once that one is closed.';
    notice.hidden = false;
    navigator.locks.request('vor-game-directory', function () {
      notice.hidden = true;
      canvas.hidden = false;
      fit();
      return hold();
    });
  }

  // A tab that is closing may still hold the lock for a moment: ask a few times before refusing.
  function takeLock(triesLeft) {
    navigator.locks.request('vor-game-directory', { ifAvailable: true }, function (lock) {
      if (lock) return hold();
      if (triesLeft > 0) setTimeout(function () { takeLock(triesLeft - 1); }, 200);
      else refuse();
      return undefined;
    });
  }

  fit();
  canvas.focus();  // the game has the keys from the start, before the page has loaded
  if (navigator.locks) takeLock(3);
  else start();
})();
