// The web backend's imports: thin calls into the page's object (site/page.js), Module.vorPage.
mergeInto(LibraryManager.library, {
  vor_page_open: function (video) {
    Module['vorPage'].cells = function () { return HEAPU8.slice(video, video + 4000); };
    window.vorPicture.resized = function () { Module['_vor_page_canvas_resized'](); };
  },

  vor_page_draw: function (pixels, x, y, width, height) {
    Module['vorPage'].draw(HEAPU32, pixels >> 2, x, y, width, height);
  },

  vor_page_canvas_size: function (size) {
    var canvas = window.vorPicture.canvas;
    HEAP32[size >> 2] = canvas.width;
    HEAP32[(size >> 2) + 1] = canvas.height;
  },

  vor_page_present: function (band, y, rows, x, width) {
    window.vorPicture.present(HEAPU8, band, y, rows, x, width);
  },

  vor_page_wait: function (ms, gameMs) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['vorPage'].wait(ms, function () { wakeUp(0); }, gameMs);
    });
  },

  vor_page_wake: function () {
    Module['vorPage'].wake();
  },

  vor_page_next_event: function (fields) {
    var event = Module['vorPage'].events.shift();
    if (!event) return 0;
    for (var i = 0; i < 4; ++i) HEAP32[(fields >> 2) + i] = event[i] | 0;
    return 1;
  },

  vor_page_text_field: function (row, column, width, offset) {
    Module['vorPage'].textField(row, column, width, offset);
  },

  vor_page_whole_multiples: function (whole) {
    Module['vorPage'].wholeMultiples(!!whole);
  },

  vor_page_end: function (status, lastLine) {
    Module['vorPage'].end(status, UTF8ToString(lastLine));
  },

  vor_page_speak: function (json) {
    Module['vorPage'].speak(JSON.parse(UTF8ToString(json)));
  },

  vor_page_arriving: function (name) {
    return Module['vorPage'].arriving[UTF8ToString(name)] ? 1 : 0;
  },

  vor_page_text: function (text, inView) {
    Module['vorPage'].showText(UTF8ToString(text), !!inView);
  },

  vor_page_tone_continues: function () {
    return Module['vorPage'].tones.continues() ? 1 : 0;
  },

  vor_page_tone_play: function (samples, count, ends, endCount, rate) {
    var copy = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
    var at = Array.prototype.slice.call(HEAP32.subarray(ends >> 2, (ends >> 2) + endCount));
    Module['vorPage'].tones.play(copy, at, rate);
  },

  vor_page_tone_heard: function () {
    return Module['vorPage'].tones.takeHeard();
  },
});
