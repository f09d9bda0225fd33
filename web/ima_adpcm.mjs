// Re-encodes a 16-bit mono PCM WAV file as IMA ADPCM: four bits a sample instead of sixteen,
// which SDL reads as it reads PCM. The browser build packs its sounds so, a quarter the download.

const STEPS = [
  7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66,
  73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449,
  494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272,
  2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493,
  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
];
const INDEX_SHIFT = [-1, -1, -1, -1, 2, 4, 6, 8];
const MOST_SAMPLES_PER_BLOCK = (512 - 4) * 2 + 1;

const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

/// The samples of a 16-bit mono PCM WAV file, with its rate; null for any other kind of file.
export function readPcm(file) {
  if (file.length < 12 || file.toString('ascii', 0, 4) !== 'RIFF' ||
      file.toString('ascii', 8, 12) !== 'WAVE')
    return null;
  let format = null, data = null;
  for (let at = 12; at + 8 <= file.length;) {
    const id = file.toString('ascii', at, at + 4), size = file.readUInt32LE(at + 4);
    const body = file.subarray(at + 8, Math.min(file.length, at + 8 + size));
    if (id === 'fmt ' && body.length >= 16) format = body;
    if (id === 'data') data = body;
    at += 8 + size + (size & 1);
  }
  if (!format || !data || format.readUInt16LE(0) !== 1 || format.readUInt16LE(2) !== 1 ||
      format.readUInt16LE(14) !== 16)
    return null;
  const samples = new Int16Array(data.length >> 1);
  for (let i = 0; i < samples.length; ++i) samples[i] = data.readInt16LE(2 * i);
  return { rate: format.readUInt32LE(4), samples };
}

// One block: the first sample as it is, then a nibble a sample, low nibble first.
function encodeBlock(samples, out) {
  let predictor = samples[0], index = 0;
  out.writeInt16LE(predictor, 0);
  out[2] = index;
  out[3] = 0;
  for (let i = 1; i < samples.length; ++i) {
    const step = STEPS[index];
    let diff = samples[i] - predictor;
    let code = diff < 0 ? 8 : 0;
    diff = Math.abs(diff);
    let quantised = step >> 3;
    if (diff >= step) { code |= 4; diff -= step; quantised += step; }
    if (diff >= step >> 1) { code |= 2; diff -= step >> 1; quantised += step >> 1; }
    if (diff >= step >> 2) { code |= 1; quantised += step >> 2; }
    // The encoder follows the decoder's own prediction, so the errors do not add up.
    predictor = clamp(predictor + (code & 8 ? -quantised : quantised), -32768, 32767);
    index = clamp(index + INDEX_SHIFT[code & 7], 0, STEPS.length - 1);
    const at = 4 + ((i - 1) >> 1);
    out[at] = (i - 1) & 1 ? out[at] | (code << 4) : code;
  }
}

/// The IMA ADPCM WAV file of `pcm` (from readPcm). SDL drops a short last block, so the blocks
/// are sized to hold the samples evenly: the silence added at the end is under one sample a
/// block, which keeps a looped tune's length.
export function encodeImaAdpcm({ rate, samples }) {
  const count = Math.max(1, Math.ceil(samples.length / MOST_SAMPLES_PER_BLOCK));
  const perBlock = Math.max(1, Math.ceil(samples.length / count));
  const blockBytes = 4 * Math.ceil((4 + Math.ceil((perBlock - 1) / 2)) / 4);
  const padded = new Int16Array(count * perBlock);
  padded.set(samples);
  const blocks = [];
  for (let first = 0; first < padded.length; first += perBlock) {
    const block = Buffer.alloc(blockBytes);
    encodeBlock(padded.subarray(first, first + perBlock), block);
    blocks.push(block);
  }
  const data = Buffer.concat(blocks);
  const format = Buffer.alloc(20);
  format.writeUInt16LE(0x11, 0);  // IMA ADPCM
  format.writeUInt16LE(1, 2);
  format.writeUInt32LE(rate, 4);
  format.writeUInt32LE(Math.ceil(rate * blockBytes / perBlock), 8);
  format.writeUInt16LE(blockBytes, 12);
  format.writeUInt16LE(4, 14);
  format.writeUInt16LE(2, 16);
  format.writeUInt16LE(perBlock, 18);
  const fact = Buffer.alloc(4);
  fact.writeUInt32LE(samples.length, 0);
  const chunk = (id, body) => {
    const head = Buffer.alloc(8);
    head.write(id, 0, 'ascii');
    head.writeUInt32LE(body.length, 4);
    return Buffer.concat([head, body, Buffer.alloc(body.length & 1)]);
  };
  const body = Buffer.concat([Buffer.from('WAVE'), chunk('fmt ', format), chunk('fact', fact),
    chunk('data', data)]);
  const riff = Buffer.alloc(8);
  riff.write('RIFF', 0, 'ascii');
  riff.writeUInt32LE(body.length, 4);
  return Buffer.concat([riff, body]);
}
