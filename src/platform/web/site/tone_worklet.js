// The audio thread's side of the tone device: plays the samples it is sent one after the other,
// silence when it has none.
class ToneQueue extends AudioWorkletProcessor {
  constructor() {
    super();
    this.queued = [];
    this.offset = 0;
    this.port.onmessage = (event) => {
      if (event.data === 'clear') this.queued = [];
      else this.queued.push(event.data);
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let filled = 0;
    while (filled < out.length && this.queued.length) {
      const head = this.queued[0];
      const n = Math.min(out.length - filled, head.length - this.offset);
      out.set(head.subarray(this.offset, this.offset + n), filled);
      filled += n;
      this.offset += n;
      if (this.offset === head.length) {
        this.queued.shift();
        this.offset = 0;
      }
    }
    out.fill(0, filled);
    return true;
  }
}

registerProcessor('vor-tones', ToneQueue);
