// The recording as the voice reader takes it: 16,000 Hz, one channel,
// signed 16-bit samples after a 44-byte WAV header, little-endian throughout.

const VOICE_RATE = 16000;

function wavFromFloat(samples) {
  const n = samples.length;
  const bytes = new ArrayBuffer(44 + 2 * n);
  const view = new DataView(bytes);
  const text = (at, word) => {
    for (let i = 0; i < word.length; i++) view.setUint8(at + i, word.charCodeAt(i));
  };
  text(0, 'RIFF');
  view.setUint32(4, 36 + 2 * n, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, 1, true); // one channel
  view.setUint32(24, VOICE_RATE, true);
  view.setUint32(28, VOICE_RATE * 2, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, 2 * n, true);
  for (let i = 0; i < n; i++) {
    // NaN counts as silence; anything louder than full scale is clipped.
    const s = Math.max(-1, Math.min(1, samples[i] || 0));
    view.setInt16(44 + 2 * i, Math.trunc(s < 0 ? s * 0x8000 : s * 0x7fff), true);
  }
  return new Uint8Array(bytes);
}

// The captured blocks as one run of samples, in order.
function joinBlocks(blocks) {
  const joined = new Float32Array(blocks.reduce((sum, block) => sum + block.length, 0));
  let at = 0;
  for (const block of blocks) {
    joined.set(block, at);
    at += block.length;
  }
  return joined;
}

// The loudest sample so far, looking at every 64th sample of a block only.
function loudestIn(block, loudest) {
  let found = loudest;
  for (let i = 0; i < block.length; i += 64) {
    const level = Math.abs(block[i]);
    if (level > found) found = level;
  }
  return found;
}
