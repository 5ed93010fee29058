// Turning a recording into words on this computer and putting the words into
// the form. A reply that comes back after its form was closed, started over
// or replaced in the dialog is dropped: the words belong to that form alone.

const PROMPT_WORDS = ['Patient statement', 'EOB', 'CPT', 'HCPCS', 'ICD-10', 'copay', 'coinsurance', 'deductible', 'urinalysis', 'venipuncture'];
const NO_WORDS = 'No words were heard. Try again a little closer to the microphone.';

// Words the voice reader should spell as the records already have them.
function promptWords() {
  const names = OVL_APP.providerWords();
  return [...PROMPT_WORDS, ...(Array.isArray(names) ? names.slice(0, 60) : [])].map(asText).join(', ');
}

// The form this state belongs to is the one on show.
function stillShown(state) {
  return E === state && isOpen();
}

async function transcribe(wav, state) {
  showStatus('Turning your voice into words on this computer…');
  let reply;
  try {
    reply = await OVL_APP.voiceTranscribe(wav, promptWords());
  } catch (err) {
    if (stillShown(state)) showStatus(messageOf(err), true);
    return;
  }
  if (!stillShown(state)) return;
  const words = asText(reply && reply.text).trim();
  if (!words) {
    showStatus(NO_WORDS, true);
    return;
  }
  const seconds = Number(reply.seconds);
  showStatus(`Done in ${(Number.isFinite(seconds) ? seconds : 0).toFixed(1)} seconds. Check the words in the form below.`);
  // The box holds what the state holds: typing in it keeps the two the same.
  const before = E.transcript.trim();
  E.transcript = before ? `${before}\n${words}` : words;
  putThese(words);
}

// Reads words into the form: the given ones, or the whole words box. Other
// gets them as rows after its own; every other template as a reader's
// values, which never write over a different value. Words too many for one
// form change nothing: the reason is returned (else the empty text).
function readIntoForm(words) {
  syncFromForm();
  const text = words === undefined ? E.transcript : asText(words);
  if (!text.trim()) return '';
  const tooLong = textTooLong(text);
  if (tooLong) return tooLong;
  const prefill = E.tpl.free ? { free: OVL_SPEECH.splitFree(text) } : OVL_SPEECH.read(text, E.tpl);
  const tooMany = tooManyParts(E, prefill);
  if (tooMany) return tooMany;
  applyPrefill(E, prefill, 'voice');
  rerender();
  if (E.transcript.trim()) speakPanel(false);
  return '';
}

// The same from the speak panel, which shows why when nothing was read.
function putThese(words) {
  const refused = readIntoForm(words);
  if (refused) showStatus(refused, true);
}

// A recording file in place of the microphone: decoded by the web view and
// rendered as one channel at 16,000 Hz; no loudness check.
async function fileTo16k(file) {
  const bytes = await file.arrayBuffer();
  const context = new AudioContext();
  let decoded;
  try {
    decoded = await context.decodeAudioData(bytes);
  } finally {
    context.close().catch(() => {});
  }
  const offline = new OfflineAudioContext(1, Math.ceil(decoded.duration * VOICE_RATE), VOICE_RATE);
  const player = offline.createBufferSource();
  player.buffer = decoded;
  player.connect(offline.destination);
  player.start();
  return wavFromFloat((await offline.startRendering()).getChannelData(0));
}

async function recordingPicked(input) {
  const file = input.files && input.files[0];
  input.value = '';
  if (!file || !E) return;
  const state = E;
  let wav;
  try {
    wav = await fileTo16k(file);
  } catch (err) {
    if (stillShown(state)) showStatus(`That recording couldn't be opened (${messageOf(err)}). Try a .wav or .mp3 file.`, true);
    return;
  }
  if (stillShown(state)) await transcribe(wav, state);
}
