// `for await` over a ReadableStream, where the web view lacks it (WebKitGTK
// 2.50 does): pdf.js's getTextContent reads its text stream that way. Runs
// once as the page loads, before pdf.js can be used.
(() => {
  if (typeof ReadableStream !== 'function') return;
  const proto = ReadableStream.prototype;
  if (typeof proto[Symbol.asyncIterator] === 'function') return;

  function values({ preventCancel = false } = {}) {
    const reader = this.getReader();
    const finish = () => reader.releaseLock();
    return {
      async next() {
        const { done, value } = await reader.read().catch((error) => {
          finish();
          throw error;
        });
        if (done) finish();
        return { done, value };
      },
      // Leaving the loop early (break, throw) cancels the stream unless asked not to.
      async return(value) {
        if (!preventCancel) {
          const cancelled = reader.cancel(value);
          finish();
          await cancelled;
        } else {
          finish();
        }
        return { done: true, value };
      },
      [Symbol.asyncIterator]() {
        return this;
      },
    };
  }

  const define = (name, fn) => Object.defineProperty(proto, name, { value: fn, writable: true, configurable: true });
  if (typeof proto.values !== 'function') define('values', values);
  define(Symbol.asyncIterator, proto.values);
})();
