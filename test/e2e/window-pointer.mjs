// A person's pointer and keys on the real window under Xvfb, through xdotool:
// where a page element is on the screen, a click on it, and the file chooser
// the window opens (GTK's own, read through the test channel's "#chooser").
export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The element scrolled into view and measured once the page's fonts have
// loaded and a frame has been drawn, so that nothing moves between the
// measure and the click.
const MEASURE = (selector) => `await document.fonts.ready;
    const element = document.querySelector(${JSON.stringify(selector)});
    element.scrollIntoView({ block: 'center', inline: 'center' });
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const box = element.getBoundingClientRect();`;

// The centre of the element on the screen: the window's place plus the
// element's place in the page (the page fills the window).
export async function onScreen(win, selector) {
  const [x, y] = await win.evaluate(`${MEASURE(selector)}
    return [box.x + box.width / 2, box.y + box.height / 2]`);
  const origin = win.geometry();
  return [Math.round(origin.x + x), Math.round(origin.y + y)];
}

export async function clickOn(win, selector) {
  const [x, y] = await onScreen(win, selector);
  win.xdotool('mousemove', x, y, 'click', 1);
}

// What the open file chooser shows once its folder has loaded (the same list
// read twice); what opened fails the test.
export async function chooserShown(win, what, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    const shown = await win.evaluate('#chooser');
    if (shown && shown.files.length > 0 && last && JSON.stringify(shown) === JSON.stringify(last)) return shown;
    last = shown;
    await pause(300);
  }
  throw new Error(`${what}: ${last ? `the chooser listed nothing: ${JSON.stringify(last)}` : 'no chooser opened'}`);
}

// Waits until the open chooser lists exactly these names.
export async function chooserListing(win, names, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const shown = await win.evaluate('#chooser');
    if (shown && JSON.stringify([...shown.files].sort()) === JSON.stringify([...names].sort())) return shown;
    if (Date.now() > end) throw new Error(`the chooser lists ${JSON.stringify(shown && shown.files)}, not ${JSON.stringify(names)}`);
    await pause(200);
  }
}

// The chooser's own X window, given the input focus as a window manager
// would on a click, so that typed keys reach it.
export function focusChooser(win) {
  const id = win.xdotool('search', '--onlyvisible', '--name', '^Select File').trim().split('\n')[0];
  win.xdotool('windowfocus', '--sync', id);
  return id;
}

export async function chooserClosed(win, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if ((await win.evaluate('#chooser')) === null) return true;
    await pause(200);
  }
  return false;
}

