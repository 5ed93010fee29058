// Long work split into tasks of a few milliseconds each, so that the page
// draws and answers keys and the pointer between them.

// How long one task of such work may hold the page: half a frame.
const TASK_SLICE_MS = 8;

// The page's own message channel, made on first use; null where there is none.
let taskChannel;
const tasksWaiting = [];

// Runs job in a task of its own, as soon as the tasks before it are done. A
// message is held back neither as timers are (4 ms each once nested) nor as
// idle callbacks are (while the pointer is over the page, Chromium runs those
// only at their timeout).
function nextTask(job) {
  if (taskChannel === undefined) {
    taskChannel = typeof MessageChannel === 'function' ? new MessageChannel() : null;
    if (taskChannel) taskChannel.port1.onmessage = () => tasksWaiting.shift()();
  }
  if (!taskChannel) {
    setTimeout(job, 0);
    return;
  }
  tasksWaiting.push(job);
  taskChannel.port2.postMessage(null);
}

// Runs callback once the page has painted what the current task drew (or
// half a second later, where frames are not drawn: a page out of view).
function afterFirstPaint(callback) {
  let done = false;
  const once = () => {
    if (done) return;
    done = true;
    callback();
  };
  if (typeof requestAnimationFrame === 'function') requestAnimationFrame(() => setTimeout(once, 0));
  setTimeout(once, 500);
}
