// Parts of an XML file that no portal download needs and that are read for
// no one: each is refused with a plain reason instead of being parsed.

// C-CDA never needs a document type or entities; refusing them keeps entity
// expansion out of every parser the text might meet.
const DECLARATIONS = /<!(?:DOCTYPE|ENTITY)/i;
const NULL_REFERENCE = /&#(?:0+|x0+);/i;
// Real documents nest a few dozen levels; the web view's parser gives up a
// little past this, and the narrative readers stop here too.
const MAX_NESTING = 256;

class TooDeep extends Error {}

const UNSAFE_DECLARATIONS = 'a document type or entity declaration (<!DOCTYPE or <!ENTITY)';
const UNSAFE_NULL = 'a reference to the null character (&#0;)';
const UNSAFE_NESTING = `elements nested more than ${MAX_NESTING} levels deep`;

// Whether the text's elements nest deeper than the limit. Used only on a text
// the parser refused, to say why.
function nestsDeeperThan(text, limit) {
  let depth = 0;
  for (let at = text.indexOf('<'); at >= 0; at = text.indexOf('<', at + 1)) {
    const next = text[at + 1];
    if (next === '/') {
      depth -= 1;
    } else if (next !== '!' && next !== '?') {
      const end = text.indexOf('>', at);
      if (end < 0) return false;
      if (text[end - 1] !== '/') depth += 1;
      if (depth > limit) return true;
      at = end;
    }
  }
  return false;
}

// The reason a text the parser refused was refused for safety, or ''.
function unsafeReason(text) {
  if (NULL_REFERENCE.test(text)) return UNSAFE_NULL;
  if (nestsDeeperThan(text, MAX_NESTING)) return UNSAFE_NESTING;
  return '';
}

function refusedForSafety(name, reason) {
  return `This file (${name}) contains parts Ovalune doesn't read for safety: ${reason}. `
    + "Portal downloads don't need them. Download the file from the patient portal again, then add the new copy.";
}
