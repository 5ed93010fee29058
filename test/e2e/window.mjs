// Runs the real window under Xvfb and drives its page through the test-build
// channel: each request is the body of an async function run in the page.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { BINARY, freshHome, homeEnvironment, startProgram } from './program.mjs';
import { plantPatients } from './records.mjs';

export const SCREEN = { width: 1600, height: 1000 };

// Runs the program ($0) on a session bus of its own that ends with it: the bus
// GTK would otherwise start for itself, with the accessibility bus and the
// settings service it starts in turn, would outlive the test. Only the program
// writes to standard output, the channel; what the bus's services print goes
// to the error stream.
const WITH_OWN_BUS = `echo "DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY" >&2
exec dbus-run-session -- sh -c 'exec "$0" 1>&3 3>&-' "$0" 3>&1 1>&2`;

// env: extra environment (test-build settings such as OVL_TEST_RESOURCES);
// screen: the size of the display it opens on.
export function startWindow(home = freshHome(), env = {}, screen = SCREEN) {
  const child = spawn('xvfb-run', ['-a', '-s', `-screen 0 ${screen.width}x${screen.height}x24`,
    'sh', '-c', WITH_OWN_BUS, BINARY], {
    env: {
      ...process.env, ...homeEnvironment(home),
      OVL_TEST_EVAL_STDIN: '1', WEBKIT_DISABLE_COMPOSITING_MODE: '1', ...env,
    },
    stdio: ['pipe', 'pipe', 'pipe'],
    // Its own process group, so that a failed test ends the X server and the
    // program with it, not only xvfb-run.
    detached: true,
  });
  let stderr = '';
  let display = null;
  let xauthority = '';
  const displayKnown = new Promise((resolve) => {
    child.stderr.on('data', (chunk) => {
      stderr += chunk;
      const m = /DISPLAY=(:\d+) XAUTHORITY=(\S*)/.exec(stderr);
      if (m && !display) { display = m[1]; xauthority = m[2]; resolve(display); }
    });
  });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  const waiting = [];
  readline.createInterface({ input: child.stdout }).on('line', (line) => {
    const next = waiting.shift();
    if (next) next(JSON.parse(line));
  });
  // One request at a time, so answers come back in order.
  let chain = Promise.resolve();
  const evaluate = (body) => {
    const run = () => new Promise((resolve, reject) => {
      waiting.push((answer) => ('err' in answer ? reject(new Error(answer.err)) : resolve(answer.ok)));
      child.stdin.write(`${body.replace(/\n/g, ' ')}\n`);
      // A window that has ended answers nothing more.
      exited.then(() => reject(new Error(`the window has ended; it was asked: ${body}`)));
    });
    const result = chain.then(run, run);
    chain = result.catch(() => {});
    return result;
  };
  return {
    home, child, exited, evaluate, displayKnown,
    stderr: () => stderr,
    // Waits until the program writes this to its error stream.
    async waitForError(pattern, timeoutMs = 30000) {
      const end = Date.now() + timeoutMs;
      while (!pattern.test(stderr)) {
        if (Date.now() > end) throw new Error(`timed out waiting for ${pattern} in: ${stderr}`);
        await new Promise((r) => setTimeout(r, 100));
      }
    },
    // Polls until the body answers true.
    async waitFor(body, timeoutMs = 20000) {
      const end = Date.now() + timeoutMs;
      for (;;) {
        if (await evaluate(body).catch(() => false)) return;
        if (Date.now() > end) throw new Error(`timed out waiting for: ${body}`);
        await new Promise((r) => setTimeout(r, 200));
      }
    },
    geometry() {
      const tree = execFileSync('xwininfo', ['-root', '-tree', '-display', display], { encoding: 'utf8', env: { ...process.env, XAUTHORITY: xauthority } });
      const m = /"Ovalune": \("ovalune" "Ovalune"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)/.exec(tree);
      return m && { width: +m[1], height: +m[2], x: +m[3], y: +m[4] };
    },
    // Every top-level window of the program: its title and size.
    windows() {
      const tree = execFileSync('xwininfo', ['-root', '-tree', '-display', display], { encoding: 'utf8', env: { ...process.env, XAUTHORITY: xauthority } });
      return [...tree.matchAll(/"([^"]*)": \("ovalune" "Ovalune"\)\s+(\d+)x(\d+)/g)]
        .map((m) => ({ title: m[1], width: +m[2], height: +m[3] }));
    },
    // The centre of an element on the screen: the window's place plus the
    // element's place in the page (the page fills the window).
    async onScreen(selector) {
      const [x, y] = await evaluate(`const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
        return [box.x + box.width / 2, box.y + box.height / 2]`);
      const origin = this.geometry();
      return [Math.round(origin.x + x), Math.round(origin.y + y)];
    },
    // The size hints the window gives the window manager, e.g. "program specified minimum size: 980 by 700".
    sizeHints() {
      const tree = execFileSync('xwininfo', ['-root', '-tree', '-display', display], { encoding: 'utf8', env: { ...process.env, XAUTHORITY: xauthority } });
      const id = /(0x[0-9a-f]+) "Ovalune": \("ovalune"/.exec(tree)[1];
      return execFileSync('xprop', ['-id', id, '-display', display, 'WM_NORMAL_HINTS'], { encoding: 'utf8', env: { ...process.env, XAUTHORITY: xauthority } });
    },
    // Runs xdotool on the window's display: real pointer and key events.
    xdotool(...args) {
      return execFileSync('xdotool', args.map(String), { encoding: 'utf8', env: { ...process.env, DISPLAY: display, XAUTHORITY: xauthority } });
    },
    // The whole screen, or one window given its id.
    // Once the page has drawn a frame of what it shows now, for a picture of it.
    painted() {
      return evaluate('await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))); return true');
    },
    screenshot(file, windowId = null) {
      const which = windowId ? ['-id', String(windowId)] : ['-root'];
      const xwd = execFileSync('xwd', [...which, '-silent', '-display', display], { maxBuffer: 64 << 20, env: { ...process.env, XAUTHORITY: xauthority } });
      const png = xwdToPng(xwd);
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.writeFileSync(file, png.bytes);
      return png;
    },
    kill() {
      try {
        process.kill(-child.pid, 'SIGKILL');
      } catch {
        // already gone
      }
    },
  };
}

// A window past its unlock screen, on a data folder that plant(home) filled
// once the password was set; it ends with the test. env: extra environment,
// as for startWindow.
export async function unlockedWindowOn(t, plant, env = {}) {
  const home = freshHome();
  const program = await startProgram(home);
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plant(home);
  await program.stop();
  const win = startWindow(home, env);
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=p]')", 30000);
  await win.evaluate("const form = document.querySelector('#ovl-auth form'); form.p.value = 'river stone'; form.requestSubmit(); await OVL_READY; return true");
  await win.waitFor("return !!document.querySelector('#patient-select')");
  return win;
}

// A window past its unlock screen, on a household with one patient and one
// practice.
export function windowWithPatient(t, env = {}) {
  return unlockedWindowOn(t, (home) => plantPatients(home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }],
    { providers: [{ id: 1, uid: 'k1', name: 'Lake Clinic', doctors: [] }] }), env);
}

// An X window dump (ZPixmap, 24 or 32 bits per pixel) as a PNG, with a count of
// distinct colours so a test can tell a drawn window from a blank one.
import zlib from 'node:zlib';
export function xwdToPng(buf) {
  const u32 = (o) => buf.readUInt32BE(o);
  const headerSize = u32(0);
  const width = u32(16);
  const height = u32(20);
  const bitsPerPixel = u32(44);
  const bytesPerLine = u32(48);
  const byteOrder = u32(28); // 0 = LSBFirst
  const ncolors = u32(76);
  const data = headerSize + ncolors * 12;
  const raw = Buffer.alloc((width * 3 + 1) * height);
  const colours = new Set();
  for (let y = 0; y < height; y++) {
    raw[y * (width * 3 + 1)] = 0;
    for (let x = 0; x < width; x++) {
      const o = data + y * bytesPerLine + x * (bitsPerPixel / 8);
      const px = byteOrder === 0 ? buf.readUInt32LE(o) : buf.readUInt32BE(o);
      const r = (px >> 16) & 255; const g = (px >> 8) & 255; const b = px & 255;
      const t = y * (width * 3 + 1) + 1 + x * 3;
      raw[t] = r; raw[t + 1] = g; raw[t + 2] = b;
      if (colours.size < 10000) colours.add(px & 0xffffff);
    }
  }
  const chunk = (type, body) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(body.length);
    const tb = Buffer.concat([Buffer.from(type), body]);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(zlib.crc32 ? zlib.crc32(tb) >>> 0 : crc32(tb));
    return Buffer.concat([len, tb, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0); ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; ihdr[9] = 2; ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  const bytes = Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', ihdr), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0)),
  ]);
  return { bytes, width, height, colours: colours.size };
}

function crc32(bytes) {
  let c;
  let crc = 0xffffffff;
  for (const b of bytes) {
    c = (crc ^ b) & 0xff;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// Waits for the window's create-password screen and passes it, and the
// rights screen after it.
export async function createWindowPassword(win) {
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && !!document.querySelector('#ovl-auth form input[name=p2]')", 30000);
  await win.evaluate(`
    const form = document.querySelector('#ovl-auth form');
    form.p1.value = 'secret-one'; form.p2.value = 'secret-one';
    form.requestSubmit();
    await OVL_READY;
    return true`);
  // A new household first sees the rights screen over the page.
  await win.waitFor("return !!document.querySelector('#rights-full [data-action=\"rights-continue\"]')");
  // The start's own save waits for the first paint; a test's saves come
  // after it (asked for after the same paint) and after the mark this click saves.
  await win.evaluate(`document.querySelector('#rights-full [data-action="rights-continue"]').click();
    await new Promise((resolve) => afterFirstPaint(resolve));
    await OVL_STORE.flush();
    return true`);
}
