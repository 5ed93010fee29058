// Who gave the care and whose names read as names, through the identity
// functions of provider-links, looked up when a reader runs rather than when
// this script loads.
const providers = () => window.OVL_PROVIDERS;

// The doctor who ordered, referred or prescribed the care asked for it and gave none of it.
const ASKED_BY = /\b(?:ordering|referring|requesting|prescribing|prescriber|(?:ordered|referred|prescribed)\s+by)\b/i;
// A name printed right after such a label.
const AFTER_ASKED_BY = new RegExp(String.raw`${ASKED_BY.source}(?:\s+[\p{L}.]+){0,2}\s*[:#]?\s*$`, 'iu');
