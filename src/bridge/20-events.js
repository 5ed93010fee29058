const listeners = new Map();
// Answers what the handlers answered, once each has settled: the window's
// close asks the page this way whether it stays open.
const deliver = (event, payload) => {
  const answers = [];
  for (const handler of [...(listeners.get(event) || [])]) {
    try { answers.push(handler({ event, payload })); } catch (err) { console.error(err); }
  }
  return Promise.allSettled(answers).then((all) => all.map((a) => a.value));
};
