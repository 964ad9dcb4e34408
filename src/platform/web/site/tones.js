// The tone device's page side: entries timed by the page's clock, their samples played through
// Web Audio one after the other (tone_worklet.js), so that a tune has no seam between its entries.
(function () {
  'use strict';

  var kRate = 48000;
  var kRestSeconds = 2;      // the audio sleeps this long after the last samples end

  var tones = { onHeard: null };
  var heard = 0;
  var runEnd = 0;            // seconds of the page's clock when the last handed samples end
  var audio = null, node = null, restTimer = 0;

  function now() { return performance.now() / 1000; }

  function entryHeard() {
    ++heard;
    if (tones.onHeard) tones.onHeard();
  }

  function rest() {
    if (audio && audio.state === 'running') audio.suspend();
  }

  // Browsers give sound only after a gesture: the first click, tap or key opens the audio.
  tones.allow = function () {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (audio || !Context) return;
    try {
      audio = new Context({ sampleRate: kRate });
    } catch (e) {
      return;
    }
    if (!audio.audioWorklet) return;  // outside a secure context: the timings alone
    audio.audioWorklet.addModule('tone_worklet.js').then(function () {
      node = new AudioWorkletNode(audio, 'vor-tones', { numberOfInputs: 0, outputChannelCount: [1] });
      node.connect(audio.destination);
      if (runEnd <= now()) rest();
    }).catch(function () { node = null; });
  };

  tones.continues = function () { return runEnd > now() + 0.001; };

  // The entries' ends are timed on the page's clock, whether or not the audio plays them.
  tones.play = function (samples, ends, rate) {
    var start = tones.continues() ? runEnd : now();
    ends.forEach(function (end) {
      setTimeout(entryHeard, Math.max(0, (start + end / rate - now()) * 1000));
    });
    runEnd = start + samples.length / rate;
    if (!node || rate !== audio.sampleRate) return;
    node.port.postMessage(samples, [samples.buffer]);
    if (audio.state === 'suspended') audio.resume();
    clearTimeout(restTimer);
    restTimer = setTimeout(rest, (runEnd - now() + kRestSeconds) * 1000);
  };

  tones.takeHeard = function () {
    var count = heard;
    heard = 0;
    return count;
  };

  // 'none' before the first gesture, else the audio's state ('running', 'suspended') and whether
  // its player is loaded: for the tests.
  tones.state = function () {
    return audio ? audio.state + (node ? ' playing' : '') : 'none';
  };

  tones.stop = function () {
    if (node) node.port.postMessage('clear');
    rest();
  };

  window.vorTones = tones;
})();
