// The page's events. The page's own are sent with emit: "queued" (with the
// ticket of a save just handed to the queue, null when it was not taken),
// "writing" (with the newest ticket a write that begins holds), "saved" (with
// the newest save ticket the write holds) and "save failed" (with the
// failure's text) by the save queue, "update found" (with the update check's reply) by
// the app, and "close" when the window asks to close.
// Any other name is the native side's, such as "close-requested": the first
// handler of such a name subscribes once through the bridge's listen, and
// every handler of the name hears each arrival.

const PAGE_EVENTS = ['queued', 'writing', 'saved', 'save failed', 'update found', 'close'];

const handlers = new Map(); // event name → Set of handlers
const relayed = new Set(); // native names heard through the bridge

// Returns the function that ends this subscription.
function on(name, handler) {
  if (!handlers.has(name)) handlers.set(name, new Set());
  // An entry of its own, so that ending one subscription never ends another
  // of the same function.
  const entry = (payload) => handler(payload);
  handlers.get(name).add(entry);
  if (!PAGE_EVENTS.includes(name)) relayNative(name);
  return () => {
    handlers.get(name).delete(entry);
  };
}

// Calls every handler of the event with the payload, in the order they
// subscribed, and returns what they returned. A handler that throws is
// reported and the others still run.
function emit(name, payload) {
  const answers = [];
  for (const handler of [...(handlers.get(name) || [])]) {
    try {
      answers.push(handler(payload));
    } catch (err) {
      console.error(err);
    }
  }
  return answers;
}

// The bridge's subscription stays once made; a name without handlers left
// hears its events and passes them to nobody. Without a bridge (a page opened
// outside the program) native events never come.
function relayNative(name) {
  const bridge = window.__OVL__;
  if (relayed.has(name) || !bridge || typeof bridge.listen !== 'function') return;
  relayed.add(name);
  try {
    Promise.resolve(bridge.listen(name, (event) => nativeAnswer(name, event))).catch((err) => console.error(err));
  } catch (err) {
    console.error(err);
  }
}

// What the page answers a native event that asks for an answer (the window's
// close does): the first answer one of its handlers gives, once all have settled.
async function nativeAnswer(name, event) {
  const settled = await Promise.allSettled(emit(name, event ? event.payload : undefined));
  const given = settled.find((result) => result.status === 'fulfilled' && result.value !== undefined);
  return given ? given.value : undefined;
}
