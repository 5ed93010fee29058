// The window's close button asks the page before the window goes (the
// native side waits for the answer while the page says it is saving, ten
// seconds at a time, and keeps the window open only when the page answers
// "stay"). Heard from the script's start, so that the password step and the
// load-error card answer too.

on('close-requested', async () => {
  // Once the app runs, its handler decides: it saves once more and quits the
  // program itself, or keeps the page open with the save-error dialog; either
  // way the window is not closed from here. Until then nothing can be waiting
  // but the save queue.
  const closing = emit('close');
  if (closing.length === 0) {
    await flush();
    return 'closed';
  }
  await Promise.allSettled(closing);
  return 'stay';
});
