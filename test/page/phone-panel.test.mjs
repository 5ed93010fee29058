// Use My Phone's page side apart from the form: the app's commands and its one
// subscription, the connection help's steps for what the probe found, the
// log's lines and the QR picture. The panel itself is tested end to end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeBridge, loadOpenScript, loadScripts, loadShellText, plain, shellText } from './harness.mjs';

const entry = loadOpenScript(loadShellText(loadScripts(['templates', 'speech-labels'])), 'entry');

async function appOver(handlers) {
  const calls = [];
  const bridge = fakeBridge({
    records_problem: () => null,
    auth_status: () => ({ has_password: true, unlocked: true, hint: '' }),
    load_state: () => [],
    ...handlers,
  }, calls);
  const ctx = loadScripts(['sample-data', 'storage', 'app'], {
    __OVL__: bridge,
    document: { getElementById: () => null, querySelector: () => null },
  });
  await ctx.OVL_READY;
  const practices = Array.from({ length: 40 }, (_, i) => ({ id: i + 1, name: `Practice ${i + 1}`, doctors: [`Dr. ${i + 1}`, ''] }));
  ctx.run(`D = { providers: ${JSON.stringify(practices)} }`);
  const items = [];
  const closed = [];
  const full = [];
  ctx.OVL_ENTRY = {
    phoneItem: (item) => items.push(plain(item)),
    phoneClosed: (payload) => closed.push(plain(payload)),
    phoneFull: () => full.push(true),
  };
  return { ctx, bridge, calls, items, closed, full };
}

test('phoneStart tells the voice reader 60 names, subscribes once, and hands every item, idle close and full program to the entry form', async () => {
  const info = { url: 'http://127.0.0.1:5000/?k=0123456789abcdef01234567', qr_svg: '<svg/>', ip: '127.0.0.1', port: 5000 };
  const { ctx, bridge, calls, items, closed, full } = await appOver({ phone_start: () => info, phone_stop: () => null });
  assert.deepEqual(plain(await ctx.phoneStart()), info);
  await ctx.phoneStart();
  const starts = calls.filter((call) => call.name === 'phone_start');
  assert.equal(starts.length, 2);
  const names = starts[0].args.prompt.split(', ');
  assert.equal(names.length, 60);
  assert.deepEqual(names.slice(0, 3), ['Practice 1', 'Dr. 1', 'Practice 2']);
  assert.equal(names[59], 'Dr. 30');
  assert.equal(bridge.listening('phone-item'), 1, 'one subscription for the page\'s whole life');
  assert.equal(bridge.listening('phone-closed'), 1);
  await bridge.deliver('phone-item', { kind: 'text', text: 'code 99214', seconds: 0, error: '' });
  assert.deepEqual(items, [{ kind: 'text', text: 'code 99214', seconds: 0, error: '' }]);
  await bridge.deliver('phone-closed', { url: info.url });
  assert.deepEqual(closed, [{ url: info.url }]);
  assert.equal(bridge.listening('phone-full'), 1);
  await bridge.deliver('phone-full', {});
  assert.equal(full.length, 1);
  assert.equal(await ctx.phoneStop(), null);
  assert.deepEqual(calls.at(-1), { name: 'phone_stop', args: undefined });
});

test('phoneStart and phoneStop fail with the command\'s message; a failed probe reads as neither public nor blocked', async () => {
  const noNetwork = "This computer doesn't seem to be on a network (The Local IP Address wasn't available in the network interfaces list/table). Connect to your home Wi-Fi and try again.";
  const { ctx } = await appOver({
    phone_start: () => Promise.reject(noNetwork),
    phone_stop: () => Promise.reject(new Error('poisoned lock: another task failed inside')),
    network_status: () => Promise.reject('powershell: not found'),
  });
  await assert.rejects(ctx.phoneStart(), (err) => err === noNetwork);
  await assert.rejects(ctx.phoneStop(), (err) => err === 'poisoned lock: another task failed inside');
  assert.deepEqual(plain(await ctx.firewallStatus()), {});
  const { ctx: other } = await appOver({ network_status: () => ({ publicNetwork: true, blocked: false }) });
  assert.deepEqual(plain(await other.firewallStatus()), { publicNetwork: true, blocked: false });
});

test('the help names the firewalld zone when the network is public and the link\'s port when it is blocked', () => {
  const steps = (status, port) => plain(entry.phoneHelpSteps(status, port));
  const zone = /public network.*\*\*Firewall zone\*\*, choose \*\*home\*\* or \*\*trusted\*\*/;
  const blocked = /blocking Ovalune's phone connection on its port 40123\..*`sudo firewall-cmd --add-port=40123\/tcp`.*`sudo ufw allow 40123\/tcp`.*`sudo ufw delete allow 40123\/tcp`/;
  const general = /^\*\*Firewall:\*\* Linux doesn't ask.*port 40123 in while the connection is on/;
  const cases = [
    [{}, [general]],
    [{ publicNetwork: false, blocked: false }, [general]],
    [{ publicNetwork: true, blocked: false }, [zone, general]],
    [{ publicNetwork: false, blocked: true }, [blocked]],
    [{ publicNetwork: true, blocked: true }, [zone, blocked]],
    [{ publicNetwork: 'yes', blocked: 1 }, [general]],
    [null, [general]],
  ];
  for (const [status, middle] of cases) {
    const got = steps(status, 40123);
    assert.equal(got.length, middle.length + 3, JSON.stringify(status));
    assert.match(got[0], /^\*\*Same Wi-Fi:\*\* the phone must be on your home Wi-Fi/);
    middle.forEach((pattern, i) => assert.match(got[i + 1], pattern, JSON.stringify(status)));
    assert.match(got.at(-2), /^\*\*Still stuck\?\*\* Use the backup/);
    assert.match(got.at(-1), /^\*\*Doing this away from home\?\*\*/);
  }
  // Without a link from this form the port is the one its link will show.
  for (const port of [null, 0, 70000, Number.NaN]) {
    const [, step] = steps({ blocked: true }, port);
    assert.match(step, /--add-port=PORT\/tcp.*with that number for PORT/, String(port));
  }
  const markup = entry.phoneHelpMarkup({ blocked: true }, 40123);
  assert.match(markup, /^<h3>When Your Phone Can't Reach This Computer<\/h3><ol><li><strong>Same Wi-Fi:<\/strong>/);
  assert.match(markup, /<code>sudo ufw allow 40123\/tcp<\/code>/);
  assert.match(markup, /data-entry-action="pop-close">OK<\/button>/);
  assert.doesNotMatch(markup, /\*\*|`/);
});

test('an item from the phone: its fields whatever came, its trouble, and its line in the log', () => {
  const cases = [
    [{ kind: 'text', text: '  code 99214 ', seconds: 0, error: '' }, '', 'From your phone: "code 99214" — put in the form below.'],
    [{ kind: 'recording', text: 'charge 125', seconds: 2.36, error: '' }, '', 'From your phone (recording, 2.4 s to turn into words): "charge 125" — put in the form below.'],
    [{ kind: 'recording', text: 'x', seconds: null, error: '' }, '', 'From your phone (recording, 0.0 s to turn into words): "x" — put in the form below.'],
    [{ kind: 'recording', text: '', seconds: 0, error: 'The voice reader took too long and was stopped.' },
      'A recording arrived from the phone, but: The voice reader took too long and was stopped.', null],
    [{ kind: 'recording', text: '', seconds: 1.5, error: '' }, 'A recording arrived from the phone, but no words were heard in it.', null],
    [{ kind: 'other', text: '<b>' }, '', 'From your phone: "<b>" — put in the form below.'],
  ];
  for (const [payload, trouble, line] of cases) {
    const item = entry.phoneArrival(payload);
    assert.equal(entry.phoneTrouble(item), trouble, JSON.stringify(payload));
    if (line !== null) assert.equal(entry.fromPhoneLine(item, false), line);
  }
  const nothing = entry.phoneArrival(null);
  assert.deepEqual([nothing.kind, nothing.text, nothing.error, Number.isNaN(nothing.seconds)], ['text', '', '', true]);
  assert.equal(entry.fromPhoneLine(entry.phoneArrival({ kind: 'text', text: 'hi' }), true),
    'From your phone while no form was open: "hi" — put in the form below.');
  assert.equal(entry.phoneLogMarkup([{ text: '<img src=x onerror=alert(1)>', warn: true }, { text: 'ok', warn: false }]),
    '<div class="callout warn">&lt;img src=x onerror=alert(1)&gt;</div><div class="callout">ok</div>');
});

test('the QR code is shown only from an SVG document, as a picture', () => {
  const svg = '<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="246" height="246"><path d="M0 0h6"/></svg>';
  const picture = entry.qrImage(svg);
  assert.match(picture, /^<img class="qr" alt="QR code of the phone link" src="data:image\/svg\+xml;charset=utf-8,%3C%3Fxml/);
  assert.equal(decodeURIComponent(/,([^"]*)"/.exec(picture)[1]), svg);
  assert.equal(entry.qrImage('<svg width="1" onload="x()">\'</svg>').includes("'"), false, 'quotes are escaped');
  for (const other of ['', null, 42, '<img src=x onerror=alert(1)>', 'svg', '<script>alert(1)</script><svg></svg>']) {
    assert.equal(entry.qrImage(other), '', String(other));
  }
});

// The entry script over a stand-in form in an open dialog: the phone and speak
// panels are plain objects, and the commands answer when the test says.
function formStandIn() {
  const local = loadOpenScript(loadShellText(loadScripts(['templates', 'speech-labels'])), 'entry');
  const log = { innerHTML: '' };
  const panel = () => ({
    innerHTML: '', hidden: true, scrollIntoView() {},
    querySelector(selector) { return selector === '#entry-phone-log' && this.innerHTML.includes('entry-phone-log') ? log : null; },
  });
  const places = { '#entry-phone': panel(), '#entry-speak': panel(), '#entry-phone-log': log };
  const root = { isConnected: true, closest: () => ({ open: true }), querySelector: (selector) => places[selector] || null, querySelectorAll: () => [] };
  local.document = { getElementById: (id) => (id === 'entry-root' ? root : null) };
  const starts = [];
  local.stops = 0;
  local.OVL_APP = {
    ...shellText(),
    phoneStart: () => new Promise((resolve, reject) => starts.push({ resolve, reject })),
    phoneStop: () => { local.stops += 1; return Promise.resolve(null); },
  };
  local.run('E = freshState(OVL_TEMPLATES.BY_ID.statement, null, 1)');
  return { local, phone: places['#entry-phone'], log, starts };
}

const info = (port) => ({ url: `http://127.0.0.1:${port}/?k=${'a'.repeat(24)}`, qr_svg: '<svg></svg>', ip: '127.0.0.1', port });
const settle = () => new Promise((resolve) => setImmediate(resolve));

test('the phone panel keeps only the newest start, forgets a link a failed start ended, and stops one whose form closed', async () => {
  const { local, phone, starts } = formStandIn();
  const first = local.phonePanel();
  assert.match(phone.innerHTML, /Starting the phone connection…/);
  const second = local.phonePanel();
  starts[1].resolve(info(5002));
  starts[0].resolve(info(5001));
  await Promise.all([first, second]);
  assert.equal(local.run('phoneLink.info.port'), 5002, 'the older reply is not kept');
  assert.match(phone.innerHTML, /:5002\//);

  const failed = local.phonePanel();
  starts[2].reject("Couldn't open the phone connection: address in use");
  await failed;
  assert.equal(local.run('phoneLink'), null);
  assert.match(phone.innerHTML, /callout warn">Couldn&#39;t open the phone connection: address in use<.*Help Connecting/);

  const late = local.phonePanel();
  local.run('E = null');
  starts[3].resolve(info(5004));
  await late;
  await settle();
  assert.equal(local.stops, 1, 'a link whose form was closed while it opened is turned off');
});

test('a recording the computer could not read goes to the log when it is on show, else to the speak panel\'s status', async () => {
  const { local, phone, log, starts } = formStandIn();
  const failed = { kind: 'recording', text: '', seconds: 0, error: 'The voice reader took too long and was stopped.' };
  local.phoneItem(failed);
  assert.equal(local.run('E.recStatus'), 'A recording arrived from the phone, but: The voice reader took too long and was stopped.');
  const shown = local.phonePanel();
  starts[0].resolve(info(5001));
  await shown;
  local.phoneItem({ ...failed, error: '<b>no model</b>' });
  assert.equal(log.innerHTML, '<div class="callout warn">A recording arrived from the phone, but: &lt;b&gt;no model&lt;/b&gt;</div>');
  assert.equal(phone.hidden, false);
  assert.equal(local.run('E.dirty'), false, 'nothing came into the form');
});

test('the program being full goes to the log when it is on show, else to the speak panel\'s status', async () => {
  const { local, log, starts } = formStandIn();
  const full = /^Ovalune was full: this page had not yet taken in what your phone sent before/;
  local.phoneFull();
  assert.match(local.run('E.recStatus'), full);
  const shown = local.phonePanel();
  starts[0].resolve(info(5001));
  await shown;
  local.phoneFull();
  assert.match(log.innerHTML, /^<div class="callout warn">Ovalune was full: /);
  assert.equal(local.run('E.dirty'), false, 'nothing came into the form');
});

test('phone text too long for one form is turned away with why; words too many stay in What Was Heard', async () => {
  const { local, log, starts } = formStandIn();
  local.phoneItem({ kind: 'text', text: 'x'.repeat(100001), seconds: 0, error: '' });
  assert.match(local.run('E.recStatus'), /^Text arrived from the phone, but: That is more text than one form can take at once \(over 100,000 characters\)\./);
  assert.deepEqual([local.run('E.transcript'), local.run('E.dirty')], ['', false]);

  const many = 'charge line 0 x '.repeat(201).trim();
  local.phoneItem({ kind: 'text', text: many, seconds: 0, error: '' });
  assert.match(local.run('E.recStatus'), /^Words arrived from the phone and are in What Was Heard, but: That would put more than 200 lines/);
  assert.deepEqual([local.run('E.transcript'), local.run('E.lines.length')], [many, 1]);

  const shown = local.phonePanel();
  starts[0].resolve(info(5001));
  await shown;
  local.phoneItem({ kind: 'text', text: `<b>${'y'.repeat(100000)}</b>`, seconds: 0, error: '' });
  assert.match(log.innerHTML, /^<div class="callout warn">Text arrived from the phone, but: That is more text/);
  local.phoneItem({ kind: 'text', text: many, seconds: 0, error: '' });
  assert.match(log.innerHTML, /^<div class="callout warn">From your phone: &quot;charge line 0 x .* — in What Was Heard, but: That would put more than 200 lines/);
});

test('a link that closed by itself takes back only its own code, and offers a new start', async () => {
  const { local, phone, starts } = formStandIn();
  const shown = local.phonePanel();
  starts[0].resolve(info(5001));
  await shown;
  const code = phone.innerHTML;
  for (const other of [{ url: info(5009).url }, { url: '' }, {}, null, 'x']) {
    local.phoneClosed(other);
    assert.equal(phone.innerHTML, code, JSON.stringify(other));
  }
  local.phoneClosed({ url: info(5001).url });
  assert.equal(local.run('phoneLink'), null);
  assert.match(phone.innerHTML, /<p>Phone connection is off: no phone used it for 30 minutes, so it closed by itself\. The old code no longer works\.<\/p>/);
  assert.match(phone.innerHTML, /data-entry-action="phone">📱 Start It Again<\/button>/);
  assert.equal(local.stops, 0, 'the program closed it already');
});
