// The ledger lines a change touched, when the change names them: its commit
// then repairs and derives those lines alone rather than the thousands beside
// them, and the ledger on screen draws them alone. A Household whose change
// names no lines has every line walked.

// By Household, the lines the change being made touched.
let linesTouched = new Map();
// How many commits have walked the model, and what the newest one walked: by
// Household the lines it named, or null when it walked every line.
let commitsWalked = 0;
let newestWalk = null;

// A change that touched these lines of a Household, and no other line there.
function touchLines(household, lines) {
  let touched = linesTouched.get(household);
  if (!touched) {
    touched = new Set();
    linesTouched.set(household, touched);
  }
  for (const line of lines) {
    if (line && typeof line === 'object') touched.add(line);
  }
}

// The commit's walk takes what the change named; a walk of every Household
// (whole) forgets it.
function takeTouchedLines(whole) {
  const touched = linesTouched;
  linesTouched = new Map();
  commitsWalked += 1;
  newestWalk = whole ? null : touched;
  return newestWalk;
}

function commitsMade() {
  return commitsWalked;
}

// The lines of the household the newest commit walked alone, or null when
// it walked all of them.
function linesNewestCommitTouched(household) {
  return (newestWalk && newestWalk.get(household)) || null;
}
