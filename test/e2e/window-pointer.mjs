// A person's pointer and keys on the real window under Xvfb, through xdotool:
// where a page element is on the screen, a click on it, the file chooser the
// window opens (GTK's own, read through the test channel's "#chooser"), a key
// pressed in a dialog the window opens, and a window manager with a title bar
// whose close button can be clicked.
import { execFileSync, spawn } from 'node:child_process';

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

// A click that ends the program (a close) takes the X server with it, maybe
// before xdotool has let go of it: xdotool then fails, saying so or not. Such
// a failure counts as the click once the display is gone.
function clickAt(win, x, y) {
  win.xdotool('mousemove', x, y);
  try {
    win.xdotool('click', 1);
  } catch (err) {
    if (displayAlive(win)) throw err;
  }
}

function displayAlive(win) {
  try {
    win.xdotool('getmouselocation');
    return true;
  } catch {
    return false;
  }
}

export async function clickOn(win, selector) {
  const [x, y] = await onScreen(win, selector);
  clickAt(win, x, y);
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

// Polls until `ready` answers true.
export async function until(ready, what, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  while (!ready()) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The ids of the display's visible windows whose title holds the name.
export function windowsNamed(win, name) {
  try {
    return win.xdotool('search', '--onlyvisible', '--name', name).trim().split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

export async function waitForWindow(win, name) {
  await until(() => windowsNamed(win, name).length > 0, `a window named ${name}: ${win.stderr()}`);
  return windowsNamed(win, name)[0];
}

// No window manager runs under Xvfb: the dialog is focused directly, and once
// it holds the focus the key goes to it. A dialog still busy making itself
// may let the key pass, so it is pressed again for as long as the dialog
// stays open with the focus.
export async function pressInDialog(win, name, key) {
  const dialog = await waitForWindow(win, name);
  const open = () => windowsNamed(win, name).includes(dialog);
  const focused = () => { try { return win.xdotool('getwindowfocus').trim() === dialog; } catch { return false; } };
  win.xdotool('windowfocus', '--sync', dialog);
  await until(focused, 'the dialog to hold the focus');
  for (let pressed = 0; open(); pressed += 1) {
    if (pressed === 20) throw new Error(`the dialog stayed open after ${key} was pressed ${pressed} times`);
    win.xdotool('key', key);
    const end = Date.now() + 1000;
    while (open() && Date.now() < end) await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The window's display, as the program's start wrote it.
function displayOf(win) {
  const found = /DISPLAY=(:\d+) XAUTHORITY=(\S*)/.exec(win.stderr());
  if (!found) throw new Error('the window has no display yet');
  return { ...process.env, DISPLAY: found[1], XAUTHORITY: found[2] };
}

function x11(win, program, args) {
  return execFileSync(program, args, { encoding: 'utf8', env: displayOf(win) });
}

// A window manager on the window's display (Openbox, with Debian's own
// settings), so that the window has a title bar whose close button the window
// manager answers, as on a desktop; it ends with the test.
export async function withWindowManager(t, win) {
  const manager = spawn('openbox', ['--sm-disable'], { env: displayOf(win), stdio: 'ignore' });
  t.after(() => manager.kill('SIGKILL'));
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    if (frameOf(win)) return manager;
    await pause(200);
  }
  throw new Error('the window manager did not put a frame round the window');
}

// The program's window, its place on the screen and the frame round it (the
// title bar is the frame's top), or null before the window manager framed it.
export function frameOf(win) {
  const tree = x11(win, 'xwininfo', ['-root', '-tree']);
  const id = /(0x[0-9a-f]+) "Ovalune": \("ovalune" "Ovalune"\)/.exec(tree);
  if (!id) return null;
  const info = x11(win, 'xwininfo', ['-id', id[1]]);
  const number = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(info)[1]);
  const extents = /= (\d+), (\d+), (\d+), (\d+)/.exec(x11(win, 'xprop', ['-id', id[1], '_NET_FRAME_EXTENTS']));
  if (!extents) return null;
  const [left, right, top, bottom] = extents.slice(1).map(Number);
  return {
    id: id[1], x: number('Absolute upper-left X'), y: number('Absolute upper-left Y'),
    width: number('Width'), height: number('Height'), left, right, top, bottom,
  };
}

// The centre of an element on the screen when the window has a frame.
export async function onFramedScreen(win, selector) {
  const [x, y] = await win.evaluate(`${MEASURE(selector)}
    return [box.x + box.width / 2, box.y + box.height / 2]`);
  const frame = frameOf(win);
  return [Math.round(frame.x + x), Math.round(frame.y + y)];
}

export async function clickFramed(win, selector) {
  const [x, y] = await onFramedScreen(win, selector);
  clickAt(win, x, y);
}

// A click on the title bar's close button: Openbox draws it at the right end
// of the title bar, 11 pixels in from the frame's right edge and 10 down from
// its top, and answers the click by asking the window to close
// (WM_DELETE_WINDOW), which GTK hears as the window's delete event.
export function clickTitleBarClose(win) {
  const frame = frameOf(win);
  const right = frame.x + frame.width + frame.right;
  const top = frame.y - frame.top;
  clickAt(win, right - 11, top + 10);
}
