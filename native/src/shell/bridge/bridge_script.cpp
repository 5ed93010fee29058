#include "shell/bridge/bridge_script.h"

#include "base/json.h"
#include "shell/bridge/opener.h"
#include "shell/bridge/reply_parts.h"
#include "shell/bridge/rows_frame.h"
#include "shell/bridge/sent_parts.h"

namespace ovl::shell {
namespace {

// Shared by both transports: the bridge object, event delivery and the link
// rule (a link that opens a new window, or is clicked with Ctrl or Shift, goes
// to the system browser when the page has not handled the click itself).
constexpr const char* kCore = R"js((() => {
  'use strict';
  if (window.__OVL__) return;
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
  const isBytes = (v) => v instanceof ArrayBuffer || ArrayBuffer.isView(v);
  const toB64 = (v) => {
    const u8 = v instanceof ArrayBuffer ? new Uint8Array(v) : new Uint8Array(v.buffer, v.byteOffset, v.byteLength);
    let s = '';
    for (let i = 0; i < u8.length; i += 32768) s += String.fromCharCode.apply(null, u8.subarray(i, i + 32768));
    return btoa(s);
  };
  // Rows of text travel as they are, never escaped inside JSON: the marker, a
  // line of JSON with each row's key and length, then the texts one after
  // another. A command's rows argument goes so when every row is a key and a
  // data text, or the pieces that join into it (a long row is never made one
  // text here); a reply of rows comes so.
  const FRAME = 'ROWS_FRAME';
  const isLead = (unit) => unit >= 0xd800 && unit <= 0xdbff;
  // A row's pieces, none ending inside a character: a character beyond
  // U+FFFF whose halves end one piece and begin the next goes whole into the
  // next, so that each piece is text of its own (a Blob of a half is not).
  const piecesOf = (data) => {
    if (typeof data === 'string') return [data];
    const pieces = [];
    let held = '';
    for (const piece of data) {
      const text = held ? held + piece : piece;
      held = text.length > 0 && isLead(text.charCodeAt(text.length - 1)) ? text.slice(-1) : '';
      pieces.push(held ? text.slice(0, -1) : text);
    }
    if (held) pieces.push(held);
    return pieces;
  };
  const textRows = (args) => {
    const rows = args && typeof args === 'object' && !isBytes(args) ? args.rows : null;
    const isTexts = (d) => typeof d === 'string' || (Array.isArray(d) && d.every((p) => typeof p === 'string'));
    const isText = (r) => r && typeof r === 'object' && typeof r.key === 'string' && isTexts(r.data);
    return Array.isArray(rows) && rows.length > 0 && rows.every(isText) ? rows : null;
  };
  // The frame as pieces: its head line, then each row's pieces.
  const framed = (head, rows) => {
    const { rows: _, ...args } = head.args;
    const pieces = rows.map((r) => piecesOf(r.data));
    const length = (texts) => texts.reduce((units, piece) => units + piece.length, 0);
    const line = JSON.stringify({ ...head, args, rows: rows.map((r, i) => [r.key, length(pieces[i])]) });
    return [FRAME + line + '\n', ...pieces.flat()];
  };
  // A task of its own: a frame may be drawn before the next part is made.
  const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));
  const unframe = (text) => {
    const end = text.indexOf('\n');
    let at = end + 1;
    const rows = JSON.parse(text.slice(FRAME.length, end)).rows.map(([key, length]) => {
      const data = text.slice(at, at + length);
      at += length;
      return { key, data };
    });
    if (at !== text.length) throw "The program's answer could not be read.";
    return rows;
  };
  const unpack = (reply) => {
    if (typeof reply === 'string' && reply.startsWith(FRAME)) return unframe(reply);
    const r = typeof reply === 'string' ? JSON.parse(reply) : reply;
    if (r && Object.prototype.hasOwnProperty.call(r, 'err')) throw r.err;
    return r ? r.ok : null;
  };
  const transport = TRANSPORT;
  const bridge = Object.freeze({
    // True where a file dialog is a typed path (the browser shell's prompt).
    pathsTyped: transport.pathsTyped === true,
    invoke(name, args) {
      try { return transport.send(String(name), args).then(unpack); }
      catch (err) { return Promise.reject(String(err)); }
    },
    listen(event, handler) {
      const set = listeners.get(event) || new Set();
      listeners.set(event, set);
      const entry = (e) => handler(e);
      set.add(entry);
      transport.watch();
      return Promise.resolve(() => { set.delete(entry); });
    },
  });
  Object.defineProperty(window, '__OVL__', { value: bridge, writable: false, configurable: false });
  window.addEventListener('click', (e) => {
    if (e.defaultPrevented || e.button !== 0 || e.altKey || e.metaKey) return;
    const link = e.target && e.target.closest ? e.target.closest('a[href]') : null;
    if (!link || !OPENER_SCHEMES.test(link.href)) return;
    if (link.target !== '_blank' && !e.ctrlKey && !e.shiftKey) return;
    e.preventDefault();
    bridge.invoke('plugin:opener|open_url', { url: link.href }).catch(() => {});
  });
})();
)js";

constexpr const char* kWindowTransport = R"js((() => {
    const post = (text) => window.webkit.messageHandlers.ovl.postMessage(text);
    const PARTS = PARTS_REPLY;
    const ASK = PART_ASK;
    const SEND = PART_SENT;
    const SENT = PARTS_SENT;
    const PART_UNITS = 2 * 1048576;
    // The texts of a message's parts, each at most PART_UNITS long, cut from
    // its pieces (none of which ends inside a character); a character beyond
    // U+FFFF stays whole in one part.
    const partsOf = function* (pieces) {
      let part = [];
      let room = PART_UNITS;
      for (const piece of pieces) {
        for (let at = 0; at < piece.length;) {
          let end = Math.min(piece.length, at + room);
          if (end < piece.length && isLead(piece.charCodeAt(end - 1))) end -= 1;
          part.push(piece.slice(at, end));
          room -= end - at;
          at = end;
          if (at < piece.length || room === 0) {
            yield part.join('');
            part = [];
            room = PART_UNITS;
          }
        }
      }
      if (part.length > 0) yield part.join('');
    };
    // A long message goes in parts too, all on their way at once, each made
    // in a task of its own, and is then named whole.
    const sent = async (pieces) => {
      if (pieces.reduce((units, piece) => units + piece.length, 0) <= 2 * PART_UNITS) return post(pieces.join(''));
      const bytes = crypto.getRandomValues(new Uint8Array(16));
      const token = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
      const parts = [];
      for (const part of partsOf(pieces)) {
        parts.push(post(SEND + token + ':' + parts.length + ':' + part));
        await nextTask();
      }
      await Promise.all(parts);
      return post(SENT + token + ':' + parts.length);
    };
    // A long reply comes as a note of its parts, all asked for at once:
    // WebKit hands over several strings of a couple of megabytes many times
    // faster than one of tens.
    const joined = (reply) => {
      if (typeof reply !== 'string' || !reply.startsWith(PARTS)) return reply;
      const { token, parts } = JSON.parse(reply.slice(PARTS.length));
      const asks = Array.from({ length: parts }, (_, index) => post(ASK + token + ':' + index));
      return Promise.all(asks).then((texts) => texts.join(''));
    };
    return {
      send(name, args) {
        const rows = textRows(args);
        if (rows) return sent(framed({ name, args }, rows)).then(joined);
        const message = { name };
        if (isBytes(args)) message.bytes = toB64(args);
        else message.args = args === undefined ? null : args;
        return sent([JSON.stringify(message)]).then(joined);
      },
      watch() {
        if (window.__OVL_EVENTS__) return;
        Object.defineProperty(window, '__OVL_EVENTS__', { value: deliver, configurable: false });
      },
    };
  })())js";

// The run's key arrives in the address's fragment and is kept for reloads.
constexpr const char* kLoopbackTransport = R"js((() => {
    const fromHash = /(?:^#|&)key=([0-9a-f]+)/.exec(location.hash);
    if (fromHash) sessionStorage.setItem('ovl-key', fromHash[1]);
    const key = sessionStorage.getItem('ovl-key') || '';
    const rowsType = ROWS_TYPE;
    let watching = false;
    // A reply of rows comes as bytes with each row's length in bytes: each
    // row is decoded from its own bytes, and no text of all of them is made.
    const rowsReply = (buffer) => {
      const bytes = new Uint8Array(buffer);
      const decoder = new TextDecoder();
      const end = bytes.indexOf(10);
      if (end < 0 || decoder.decode(bytes.subarray(0, FRAME.length)) !== FRAME) throw "The program's answer could not be read.";
      let at = end + 1;
      const rows = JSON.parse(decoder.decode(bytes.subarray(FRAME.length, end))).rows.map(([key, length]) => {
        const data = decoder.decode(bytes.subarray(at, at + length));
        at += length;
        return { key, data };
      });
      if (at !== bytes.length) throw "The program's answer could not be read.";
      return { ok: rows };
    };
    // A frame's pieces as one Blob. A long piece goes as a Blob of its own,
    // made in a task of its own, or, when the last frame sent held the same
    // text, as the Blob made for it then: a long row's unchanged parts are
    // not copied again.
    const LONG_PIECE = 16384;
    let blobsSent = new Map();
    const blobOf = async (pieces) => {
      const made = new Map();
      const parts = [];
      for (const piece of pieces) {
        if (piece.length < LONG_PIECE) {
          parts.push(piece);
          continue;
        }
        let blob = blobsSent.get(piece) || made.get(piece);
        if (!blob) {
          blob = new Blob([piece]);
          await nextTask();
        }
        made.set(piece, blob);
        parts.push(blob);
      }
      blobsSent = made;
      return new Blob(parts);
    };
    // Chromium uploads a large text body less than half as fast as the same
    // text in a Blob; a backup is one body of over a hundred megabytes.
    const post = (path, body, type) => fetch(path, {
      method: 'POST',
      headers: { 'X-Ovl-Key': key, 'X-Ovl-Page': PAGE_TOKEN, 'X-Ovl-Rows': 'frames', 'Content-Type': type },
      body: typeof body === 'string' && body.length > 1e6 ? new Blob([body]) : body,
    }).then((res) => {
      // As bytes, decoded here: Chromium hands over a large body (a document,
      // a long text from the phone) a third faster this way than as text.
      if (res.status === 200) {
        const isFrame = (res.headers.get('Content-Type') || '').split(';')[0] === rowsType;
        return res.arrayBuffer().then((b) => (isFrame ? rowsReply(b) : new TextDecoder().decode(b)));
      }
      // The program's own message when it gave one, as for a body it could not read.
      const refused = 'The program refused the request (HTTP ' + res.status + ').';
      return res.json().then((r) => { throw r && typeof r.err === 'string' ? r.err : refused; },
        () => { throw refused; });
    });
    // The shell's file dialogs become a question in the browser: the answer is a
    // full path on the computer that runs the program. A file name alone is
    // offered in the user's Downloads folder (else the home folder).
    const FOLDER = SUGGESTED_FOLDER;
    const offered = (name) => (!name || name.startsWith('/') || !FOLDER ? name : FOLDER.replace(/\/+$/, '') + '/' + name);
    const ask = (args, fallbackTitle) => {
      const o = (args && args.options) || {};
      const answer = window.prompt((o.title || fallbackTitle) + '\nType the full path of the file:', offered(o.defaultPath || ''));
      return Promise.resolve({ ok: answer ? answer : null });
    };
    return {
      pathsTyped: true,
      send(name, args) {
        if (name === 'plugin:dialog|save') return ask(args, 'Save As');
        if (name === 'plugin:dialog|open') return ask(args, 'Open');
        if (name === 'plugin:dialog|message') {
          window.alert((args && args.message) || '');
          return Promise.resolve({ ok: null });
        }
        const path = '/ipc/' + encodeURIComponent(name);
        const rows = textRows(args);
        const sent = rows ? blobOf(framed({ args }, rows)).then((blob) => post(path, blob, rowsType))
          : isBytes(args) ? post(path, args, 'application/octet-stream')
            : post(path, args === undefined || args === null ? '' : JSON.stringify(args), 'application/json');
        if (name !== 'plugin:opener|open_url') return sent;
        return sent.then((reply) => {
          if (!('err' in JSON.parse(reply))) window.open(args.url, '_blank', 'noopener');
          return reply;
        });
      },
      watch() {
        if (watching) return;
        watching = true;
        let after = 0;
        const poll = () => post('/events?after=' + after, '', 'application/json').then((text) => {
          const r = JSON.parse(text);
          after = r.next;
          for (const e of r.events) deliver(e.event, e.payload);
          poll();
        }, () => setTimeout(poll, 1000));
        poll();
      },
    };
  })())js";

void put(std::string& script, const std::string& marker, const std::string& text) {
  script.replace(script.find(marker), marker.size(), text);
}

std::string with_transport(const char* transport) {
  std::string script = kCore;
  put(script, "TRANSPORT", transport);
  put(script, "ROWS_FRAME", std::string(kRowsFrame));
  put(script, "OPENER_SCHEMES", opener_pattern());
  return script;
}

}  // namespace

std::string window_bridge_script() {
  std::string script = with_transport(kWindowTransport);
  put(script, "PARTS_REPLY", "'" + std::string(kPartsReply) + "'");
  put(script, "PART_ASK", "'" + std::string(kPartAsk) + "'");
  put(script, "PART_SENT", "'" + std::string(kPartSent) + "'");
  put(script, "PARTS_SENT", "'" + std::string(kPartsSent) + "'");
  return script;
}
std::string loopback_bridge_script(const std::string& page_token,
                                   const std::filesystem::path& suggested_folder) {
  std::string script = with_transport(kLoopbackTransport);
  put(script, "PAGE_TOKEN", "'" + page_token + "'");
  put(script, "ROWS_TYPE", "'" + std::string(kRowsFrameType) + "'");
  // Last: the folder's own text is put in as a JSON string, and nothing after
  // it is looked for.
  put(script, "SUGGESTED_FOLDER",
      Json(suggested_folder.string()).dump(-1, ' ', false, Json::error_handler_t::replace));
  return script;
}

}  // namespace ovl::shell
