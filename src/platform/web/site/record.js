// The player's record on the page: the review of the last game and the statistics, laid out to the
// page's width from the blocks the game hands over (files/record_page.h): titles, lines and items
// that wrap, each decision a few short parts with its choices under them, gaps between the parts.
(function () {
  'use strict';

  var kHead = ['turn', 'dice', 'left', 'loss'], kLines = ['you', 'coach', 'note'];

  // An element holding `text`, where a run of dice ("keep 3 3 4") never breaks over two lines.
  function element(tag, className, text) {
    var node = document.createElement(tag);
    if (className) node.className = className;
    var dice = /\b\d(?: \d)+\b/g, at = 0, run;
    while (text && (run = dice.exec(text))) {
      node.appendChild(document.createTextNode(text.slice(at, run.index)));
      node.appendChild(document.createElement('span')).className = 'faces';
      node.lastChild.textContent = run[0];
      at = dice.lastIndex;
    }
    if (text) node.appendChild(document.createTextNode(text.slice(at)));
    return node;
  }

  // A decision: its head on one line where it fits, each choice on a line of its own (the spaces
  // between the parts are for its text, the layout spaces them).
  function decision(block) {
    var item = element('li', block.coach ? 'decision other' : 'decision');
    kHead.concat(kLines).forEach(function (part) {
      if (!block[part]) return;
      if (item.lastChild) item.appendChild(document.createTextNode(' '));
      item.appendChild(element('span', part, block[part]));
    });
    return item;
  }

  // Fills `view` with the record in `json` (a JSON array of blocks; '' for none).
  function show(view, json) {
    view.textContent = '';
    var list = null, gap = false;
    function add(node) {
      if (gap) node.classList.add('gap');
      gap = false;
      view.appendChild(node);
    }
    (json ? JSON.parse(json) : []).forEach(function (block) {
      if (block.kind === 'gap') {
        gap = true;
        list = null;
      } else if (block.kind === 'decision' || block.kind === 'item') {
        var tag = block.kind === 'decision' ? 'OL' : 'UL';
        if (!list || list.tagName !== tag) add(list = element(tag, block.kind === 'decision' ? 'decisions' : 'items'));
        list.appendChild(block.kind === 'decision' ? decision(block) : element('li', '', block.text));
      } else {
        list = null;
        add(element(block.kind === 'title' ? 'h2' : 'p', '', block.text));
      }
    });
  }

  window.vorRecord = { show: show };
})();
