// The tone device's page side: entries timed by the page's clock, their samples played through
// Web Audio one after the other from a queue, so that a tune has no seam between its entries.
(function () {
  'use strict';

  var kBlock = 2048;         // samples a callback of the audio node
  var kRestBlocks = 48;      // empty callbacks (about two seconds) before the audio sleeps
  var kRate = 48000;

  var tones = { onHeard: null };
  var heard = 0;
  var runEnd = 0;            // seconds of the page's clock when the last handed samples end
  var audio = null, node = null;
  var queued = [], offset = 0, emptyBlocks = 0;

  function now() { return performance.now() / 1000; }

  function entryHeard() {
    ++heard;
    if (tones.onHeard) tones.onHeard();
  }

  // Fills one block from the queue; silence when it runs dry, and sleep after a while of it.
  function fill(event) {
    var out = event.outputBuffer.getChannelData(0);
    var filled = 0;
    while (filled < out.length && queued.length) {
      var head = queued[0];
      var n = Math.min(out.length - filled, head.length - offset);
      out.set(head.subarray(offset, offset + n), filled);
      filled += n;
      offset += n;
      if (offset === head.length) { queued.shift(); offset = 0; }
    }
    out.fill(0, filled);
    emptyBlocks = filled ? 0 : emptyBlocks + 1;
    if (emptyBlocks === kRestBlocks && audio.state === 'running') audio.suspend();
  }

  // Browsers give sound only after a gesture: the first click, tap or key opens the audio.
  tones.allow = function () {
    if (audio) {
      if (audio.state === 'suspended' && queued.length) audio.resume();
      return;
    }
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = new Context({ sampleRate: kRate });
    } catch (e) {
      return;
    }
    node = audio.createScriptProcessor(kBlock, 0, 1);
    node.onaudioprocess = fill;
    node.connect(audio.destination);
    emptyBlocks = 0;
    audio.resume();
  };

  tones.continues = function () { return runEnd > now() + 0.001; };

  // The entries' ends are timed on the page's clock, whether or not the audio plays them.
  tones.play = function (samples, ends, rate) {
    var start = tones.continues() ? runEnd : now();
    ends.forEach(function (end) {
      setTimeout(entryHeard, Math.max(0, (start + end / rate - now()) * 1000));
    });
    runEnd = start + samples.length / rate;
    if (!audio || rate !== audio.sampleRate) return;
    queued.push(samples);
    emptyBlocks = 0;
    if (audio.state === 'suspended') audio.resume();
  };

  tones.takeHeard = function () {
    var count = heard;
    heard = 0;
    return count;
  };

  tones.stop = function () {
    queued = [];
    if (audio) audio.suspend();
  };

  window.vorTones = tones;
})();
