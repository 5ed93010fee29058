// One native command through the shell's bridge; a promise of its value that
// fails with the command's message.
function invokeT(name, args) {
  try {
    const bridge = window.__OVL__;
    if (!bridge || typeof bridge.invoke !== 'function') return Promise.reject('Ovalune cannot reach its records here.');
    return Promise.resolve(args === undefined ? bridge.invoke(name) : bridge.invoke(name, args));
  } catch (err) {
    return Promise.reject(err);
  }
}
