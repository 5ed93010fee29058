// Headless Chromium driven over its DevTools pipe with nothing but script
// evaluation, for the timing benchmarks. Playwright turns on the Network
// domain in every page, and with it Chromium keeps a copy of every request
// and response body for DevTools: on the 15 MB household that alone doubles
// a load_state's trip, which no user pays.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export async function launchBareChromium(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bare-chromium-'));
  const child = spawn(process.env.OVL_CHROMIUM || '/usr/bin/chromium', [
    '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // The page size Playwright gives, which the other benchmarks draw at.
    '--window-size=1280,720',
    ...extraArgs, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], detached: true });
  const [toBrowser, fromBrowser] = [child.stdio[3], child.stdio[4]];
  const waiting = new Map();
  let lastId = 0;
  let pending = '';
  fromBrowser.setEncoding('utf8');
  fromBrowser.on('data', (text) => {
    pending += text;
    for (let end = pending.indexOf('\0'); end >= 0; end = pending.indexOf('\0')) {
      const message = JSON.parse(pending.slice(0, end));
      pending = pending.slice(end + 1);
      const answer = waiting.get(message.id);
      if (!answer) continue;
      waiting.delete(message.id);
      if (message.error) answer.reject(new Error(message.error.message));
      else answer.resolve(message.result);
    }
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
    const id = ++lastId;
    waiting.set(id, { resolve, reject });
    toBrowser.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  });

  return {
    // A page in a context of its own, at `url`.
    async newPage(url) {
      const { browserContextId } = await send('Target.createBrowserContext');
      const { targetId } = await send('Target.createTarget', { url, browserContextId });
      const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
      return {
        // The body of an async function, run in the page; its value answered.
        async evaluate(body) {
          const { result, exceptionDetails } = await send('Runtime.evaluate', {
            expression: `(async () => { ${body} })()`, awaitPromise: true, returnByValue: true,
          }, sessionId);
          if (exceptionDetails) {
            throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
          }
          return result.value;
        },
        // A DevTools command to this page, for a probe's own use.
        send: (method, params) => send(method, params, sessionId),
        close: () => send('Target.disposeBrowserContext', { browserContextId }),
      };
    },
    // The private memory (Private_Clean + Private_Dirty) of the largest of
    // this browser's renderers, in MB: with one page open, that page's own.
    rendererPrivateMegabytes() {
      const parents = new Map();
      for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        try {
          const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
          parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
        } catch {}
      }
      const ours = (pid) => {
        for (let at = pid; at > 1; at = parents.get(at) || 0) if (at === child.pid) return true;
        return false;
      };
      let largest = 0;
      for (const pid of parents.keys()) {
        if (!ours(pid)) continue;
        try {
          if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
          const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
          const kb = [...rollup.matchAll(/^Private_(?:Clean|Dirty):\s+(\d+) kB/gm)].reduce((sum, m) => sum + Number(m[1]), 0);
          largest = Math.max(largest, kb / 1024);
        } catch {}
      }
      return largest;
    },
    async close() {
      await Promise.race([send('Browser.close').catch(() => {}), exited]);
      await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 5000))]);
      // Its helper processes too: they may still write in the profile.
      try {
        process.kill(-child.pid, 'SIGKILL');
      } catch {}
      await exited;
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
    },
  };
}
