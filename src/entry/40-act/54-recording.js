// Recording at the computer: the microphone into 16,000 Hz mono samples,
// kept in blocks until Stop. One recording at a time, tied to the form it
// was started from: a form that is closed, started over or replaced by
// another takes its recording with it, unheard, and so does a dialog that
// is closed while the recording runs.

const NEARLY_SILENT = 0.01;
const SILENT_MESSAGE = 'The microphone picked up almost no sound. Check that the right microphone is selected '
  + "(Settings → Sound → Input) and isn't muted.";

// {state, dialog, stream, context, source, node, blocks, loudest, startedAt, ticker}, or null.
let recording = null;
// Between Start and the microphone's answer: a second Start waits for nothing.
let askingForMicrophone = false;

async function recStart() {
  if (recording || askingForMicrophone || !E) return;
  const state = E;
  setRecButtons(true);
  askingForMicrophone = true;
  let stream;
  try {
    stream = await navigator.mediaDevices.getUserMedia({
      audio: { channelCount: 1, echoCancellation: true, noiseSuppression: true },
    });
  } catch (err) {
    askingForMicrophone = false;
    if (E === state) {
      setRecButtons(false);
      micHelp(err);
    }
    return;
  }
  askingForMicrophone = false;
  if (E !== state) {
    stopTracks(stream);
    return;
  }
  try {
    recording = captureInto(state, stream);
  } catch (err) {
    stopTracks(stream);
    setRecButtons(false);
    micHelp(err);
    return;
  }
  tick();
}

// The microphone fed through a processing node whose blocks are only copied
// and measured. The context asks for 16,000 Hz; an engine that cannot join a
// microphone to a context of that rate gets its own rate, resampled at Stop.
function captureInto(state, stream) {
  let context = null;
  let source = null;
  try {
    context = new AudioContext({ sampleRate: VOICE_RATE });
    source = context.createMediaStreamSource(stream);
  } catch {
    if (context) context.close().catch(() => {});
    context = new AudioContext();
    source = context.createMediaStreamSource(stream);
  }
  let node;
  try {
    node = context.createScriptProcessor(4096, 1, 1);
  } catch (err) {
    context.close().catch(() => {});
    throw err;
  }
  const made = {
    state, dialog: entryDialog(), stream, context, source, node,
    blocks: [], loudest: 0, startedAt: Date.now(), ticker: null,
  };
  node.onaudioprocess = (event) => {
    const block = new Float32Array(event.inputBuffer.getChannelData(0));
    made.blocks.push(block);
    made.loudest = loudestIn(block, made.loudest);
  };
  source.connect(node);
  node.connect(context.destination);
  // An engine may hold a context made after the click (the microphone's
  // question came between) until it is asked to run.
  context.resume().catch(() => {});
  made.ticker = setInterval(tick, 500);
  return made;
}

// Every half second: the time so far, unless the form has gone.
function tick() {
  if (!recording) return;
  if (E !== recording.state || !(recording.dialog && recording.dialog.open)) {
    // Let go of the microphone; nothing is sent.
    endRecording();
    return;
  }
  showStatus(`● Recording… ${Math.round((Date.now() - recording.startedAt) / 1000)} s`);
}

function stopTracks(stream) {
  for (const track of stream.getTracks()) track.stop();
}

// Ends the capture: the ticking, the node, the microphone and the context.
// Gives the recording, or null when none runs.
function endRecording() {
  const ended = recording;
  if (!ended) return null;
  recording = null;
  clearInterval(ended.ticker);
  ended.node.onaudioprocess = null;
  ended.source.disconnect();
  ended.node.disconnect();
  stopTracks(ended.stream);
  ended.rate = ended.context.sampleRate;
  ended.context.close().catch(() => {});
  return ended;
}

async function recStop() {
  const ended = endRecording();
  if (!ended) return;
  setRecButtons(false);
  if (ended.loudest < NEARLY_SILENT) {
    showStatus(SILENT_MESSAGE, true);
    return;
  }
  const joined = joinBlocks(ended.blocks);
  try {
    const samples = ended.rate === VOICE_RATE ? joined : await resample(joined, ended.rate);
    if (E !== ended.state) return;
    await transcribe(wavFromFloat(samples), ended.state);
  } catch (err) {
    if (E === ended.state) showStatus(messageOf(err), true);
  }
}

// The samples at 16,000 Hz: an offline rendering of one channel, as long as
// the input's length in time (rounded up), plays them at their own rate.
async function resample(samples, rate) {
  const length = Math.ceil((samples.length * VOICE_RATE) / rate);
  const offline = new OfflineAudioContext(1, length, VOICE_RATE);
  const buffer = offline.createBuffer(1, samples.length, rate);
  buffer.copyToChannel(samples, 0);
  const player = offline.createBufferSource();
  player.buffer = buffer;
  player.connect(offline.destination);
  player.start();
  return (await offline.startRendering()).getChannelData(0);
}
