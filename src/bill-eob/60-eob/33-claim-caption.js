// A claim's caption: the lines that head its block down to its number's line and
// the line of facts run in under it, each line's pieces set apart by dots, bars,
// dashes or cells ("Prairie Ridge Internal Medicine · Hollis Brandt, MD" over
// "For Renata J. Okafor · Claim 26041-0093318 · In network"). Each piece is read
// by what it is, wherever it stands: a network status, an NPI, a doctor (a
// credential or "Dr."), a provider (an organisation's words), whom the care was
// for ("For …"). A piece under its own label is the label reader's.

const CAPTION_APART = /\t|\s+[·•|]\s+|\s+[—–]\s+/;
// Who gave the care, after the word of giving it ("Order 1 Shipped by Riverbend Pharmacy", "Filled by …"); else the text.
const GIVEN_BY = /^(?:.*?\s)?(?:shipped|filled|dispensed|provided|rendered|performed|supplied|delivered|furnished|billed)\s+by\s+(\S.*)$/i;
const givenBy = (text) => (GIVEN_BY.exec(text) || [, text])[1];
const NPI_PIECE = /^(?:(?:provider|rendering|billing)\s+)?npi\s*(?:#|no\.?|number)?\s*:?\s*(\d{10})$/i;

// The caption's lines: no table's row, no figure, no sentence; at most the line after the number's.
function captionLines(lines) {
  const at = lines.findIndex((line) => claimNumberOf(line));
  if (at < 0) return [];
  const own = (line) => line && (!line.table || line.group) && !line.amountWords.length && !isProse(line) && !/[.!?]$/.test(line.text.trim());
  const head = lines.slice(0, at + 1).filter(own);
  return own(lines[at + 1]) && lines[at + 1].page === lines[at].page ? [...head, lines[at + 1]] : head;
}

// A run of facts set apart by commas, some under labels of their own ("Lakeview Internal Medicine, Rendering: Priya
// Nandakumar, MD, NPI 1730596284, In network"): its parts, the letters after a name ("MD", "LLC") kept with it.
const PART_TAIL = new RegExp(String.raw`^(?:${CLINICIAN_CREDENTIALS}|Jr|Sr|II|III|IV|LLC|LLP|PLLC|PC|Inc|Ltd|Co|PA)\.?$`);
// Only where a part past the first is a fact of its own kind: a name's words after a comma ("Paid to Summit Spine,
// check 0048813") stay with it.
function commaParts(text) {
  const parts = [];
  for (const part of text.split(/,\s+/).map(collapse).filter(Boolean)) {
    const previous = parts[parts.length - 1];
    // A surname alone after its label goes on with the given name ("Rendering: BRENNAN, THOMAS MD").
    if (previous && (PART_TAIL.test(part) || /^[^:]{2,40}:\s*\p{L}[\p{L}'-]*$/u.test(previous))) parts[parts.length - 1] += `, ${part}`;
    else parts.push(part);
  }
  const facts = parts.slice(1).some((part) => /^[^:]{2,40}:\s*\S/.test(part) || NPI_PIECE.test(part) || doctorValue(part)
    || (part.split(' ').length <= 4 && KIND_READERS.network(part)));
  return facts ? parts : [text];
}

// A part under its own label ("Rendering: Priya Nandakumar, MD"): the fact it names, as {id, value}, or null.
const CAPTION_LABELS = ['doctor', 'practice', 'patient', 'network'];
function labelledPart(part) {
  const found = /^([^:]{2,40}):\s*(\S.*)$/.exec(part);
  if (!found) return null;
  const id = CAPTION_LABELS.find((key) => new RegExp(`^(?:${EOB_LABELS[key].join('|')})$`, 'i').test(collapse(found[1])));
  const read = { doctor: doctorValue, practice: organisationValue, patient: personValue, network: KIND_READERS.network };
  const value = id ? read[id](found[2]) : '';
  return value ? { id, value } : null;
}

// Whom the care was for, who gave it and who saw the patient, told in a caption's words ("2 / 3 Care for Dana
// Rivers from Larchmont Internal Medicine (seen by Hollis Dunbar, MD)").
const CARED_FOR = /^(?:\d{1,2}\s*(?:\/|of)\s*\d{1,2}\s+)?(?:(?:care|services?|treatment|visits?)\s+)?for\s+(.+?)(?:\s+(?:from|at)\s+(.+?))?(?:\s*\(?\s*(?:seen|treated|cared\s+for)\s+by\s+([^()]+?)\)?)?$/i;
function caredFor(text, facts) {
  const found = CARED_FOR.exec(text);
  const patient = found && personValue(found[1]);
  if (!patient) return false;
  const from = found[2] ? organisationValue(found[2]) : '';
  const practice = from && providers().readsAsOrganisation(from) ? from : '';
  const doctor = (found[3] && doctorValue(found[3])) || (from && !practice && doctorValue(from)) || '';
  facts.patient = facts.patient || patient;
  facts.practice = facts.practice || practice;
  facts.doctor = facts.doctor || doctor;
  return true;
}

// {practice, doctor, patient, network, npi} as the caption tells them, each '' where it does not.
function captionFacts(lines) {
  const facts = { practice: '', doctor: '', patient: '', network: '', npi: '' };
  for (const line of captionLines(lines)) {
    const pieces = line.text.split(CAPTION_APART).map(collapse).filter(Boolean).filter((piece) => !caredFor(piece, facts));
    for (const printed of pieces.flatMap(commaParts)) {
      const piece = givenBy(printed);
      const labelled = labelledPart(piece);
      if (labelled) facts[labelled.id] = facts[labelled.id] || labelled.value;
      if (/:/.test(piece) || claimNumberOf({ ...line, text: piece }) || CLAIM_COUNT_ALONE.test(piece)) continue;
      const npi = NPI_PIECE.exec(piece);
      const network = piece.split(' ').length <= 4 ? KIND_READERS.network(piece.replace(/\s+provider$/i, '')) : '';
      const forWhom = /^for\s+(.+)$/i.exec(piece);
      if (npi) facts.npi = facts.npi || npi[1];
      else if (network) facts.network = facts.network || network;
      else if (forWhom) facts.patient = facts.patient || personValue(forWhom[1]);
      else if (doctorValue(piece)) facts.doctor = facts.doctor || doctorValue(piece);
      else if (!facts.practice && organisationValue(piece) && providers().readsAsOrganisation(piece)) {
        // A provider's name with its doctor after a comma ("Cascade Emergency Physicians, Dana Whitcomb, DO").
        const apart = providers().splitPractice(organisationValue(piece));
        facts.practice = apart.doctor && apart.practice ? organisationValue(apart.practice) : organisationValue(piece);
        if (apart.doctor && doctorValue(apart.doctor)) facts.doctor = facts.doctor || doctorValue(apart.doctor);
      }
    }
  }
  return facts;
}
