// A plain-language EOB with no table at all: each claim a card, each service
// a short block of its own (date and name, then its amounts as labelled
// figures in a row), the claim's totals as a sentence-like strip at the card's
// foot, and the payment below.
import { date, money, esc } from '../../format.mjs';
import { cents, eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const SHOWN = ['billed', 'allowed', 'paid', 'owe'];

const claims = [
  eobClaim({
    claim: 'KX7-55019-204',
    patient: 'Delphine Arceneaux',
    practice: 'Bayou Ridge Dermatology',
    doctor: 'Dr. Carmen Whitlock',
    network: 'In network',
    payee: 'Bayou Ridge Dermatology',
    checkNo: 'EFT 771043982',
  }, [
    { date: '2026-05-12', code: '99203', desc: 'New patient office visit', billed: 240.00, allowed: 128.40, copay: 40.00 },
    { date: '2026-05-12', code: '17110', desc: 'Removal of benign skin lesions (up to 14)', billed: 195.00, allowed: 112.65, coinsurance: 22.53 },
  ], SHOWN),
  eobClaim({
    claim: 'KX7-55233-871',
    patient: 'Delphine Arceneaux',
    practice: 'Crescent Diagnostic Laboratory',
    network: 'Out of network',
    payee: 'Delphine Arceneaux',
    checkNo: '3318820',
  }, [
    { date: '2026-05-14', code: '88305', desc: 'Tissue exam by pathologist', billed: 186.00, allowed: 74.10, notCovered: 111.90, coinsurance: 29.64 },
  ], SHOWN),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Pelican Gulf Health',
    member: 'Delphine Arceneaux',
    memberId: 'PGH448120337',
    group: 'LA-20914',
    processedDate: '2026-05-28',
  },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const service = (item) => `<div class="svc">
<div class="what"><b>${esc(item.desc)}</b> <span class="code">${esc(item.code)}</span></div>
<div class="when">${date(item.date, 'mon')}</div>
<div class="figs"><span><i>Billed</i>${m(item.billed)}</span><span><i>Plan allowed</i>${m(item.allowed)}</span><span><i>Plan paid</i>${m(item.paid)}</span><span><i>You owe</i>${m(item.owe)}</span></div>
</div>`;
  const card = (claim, i) => {
    const ch = claim.header;
    const who = ch.doctor ? `${esc(ch.practice)} &ndash; ${esc(ch.doctor)}` : esc(ch.practice);
    const paidTo = ch.payee === h.member
      ? `We sent check ${esc(ch.checkNo)} to you, ${esc(ch.payee)}, because this provider is not in our network. What you owe includes ${m(cents(ch.totalBilled - ch.totalAllowed))} the provider charged above the amount we allow.`
      : `We paid ${esc(ch.payee)} by electronic transfer (${esc(ch.checkNo)}).`;
    return `<div class="card">
<div class="top"><div><div class="prov">${who}</div><div class="sub">For ${esc(ch.patient)} &middot; ${esc(ch.network)}</div></div><div class="num">Claim ${i + 1} of ${c.claims.length}<br>${esc(ch.claim)}</div></div>
${claim.lines.map(service).join('\n')}
<div class="strip">Claim totals &mdash; Billed ${m(ch.totalBilled)} &middot; Allowed ${m(ch.totalAllowed)} &middot; Plan paid ${m(ch.totalPaid)} &middot; <b>You owe ${m(ch.totalOwe)}</b></div>
<div class="pay">${paidTo}</div>
</div>`;
  };
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="title">Your Explanation of Benefits<div>This is not a bill.</div></div></div>
<div class="who"><div><i>Member</i>${esc(h.member)}</div><div><i>Member ID</i>${esc(h.memberId)}</div><div><i>Group</i>${esc(h.group)}</div><div><i>Processed on</i>${date(h.processedDate, 'mon')}</div></div>
<p class="intro">Here is how we handled the claims your providers sent us. For each visit you can see what the provider billed, what your plan allows, what we paid and what is left for you.</p>
${c.claims.map(card).join('\n')}
<p class="fine">Amounts you owe include copays and coinsurance under your plan. Out-of-network services are paid at 60% of the allowed amount after the out-of-network deductible. To ask about a claim call 1-877-555-0196. You have 180 days to appeal.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: center; } .plan { font-size: 18pt; font-weight: bold; color: #0b5d6b; }
  .title { text-align: right; font-size: 13pt; } .title div { font-size: 9pt; font-weight: bold; }
  .who { display: flex; gap: 22pt; margin: 10pt 0; padding: 6pt 0; border-top: 1pt solid #0b5d6b; border-bottom: 1pt solid #0b5d6b; }
  .who i, .figs i { display: block; font-style: normal; font-size: 7.5pt; color: #666; }
  .card { border: 1pt solid #9bbfc5; border-radius: 8pt; padding: 8pt 10pt; margin: 10pt 0; break-inside: avoid; }
  .top { display: flex; justify-content: space-between; border-bottom: 0.5pt dashed #9bbfc5; padding-bottom: 4pt; }
  .prov { font-weight: bold; font-size: 10pt; } .sub { color: #444; } .num { text-align: right; font-size: 8pt; }
  .svc { margin: 7pt 0 0 0; padding-left: 8pt; border-left: 3pt solid #0b5d6b; } .code { color: #555; font-size: 8pt; margin-left: 6pt; }
  .when { font-size: 8pt; color: #444; } .figs { display: flex; gap: 26pt; margin-top: 2pt; }
  .strip { margin-top: 8pt; background: #e4f0f2; padding: 4pt 6pt; } .pay { margin-top: 4pt; font-size: 8pt; }
  .fine { font-size: 7.5pt; color: #444; margin-top: 12pt; }`,
  });
}

export default {
  name: 'eob-service-blocks-no-grid-cards-n4',
  font: 'URW Gothic',
  features: 'no tables: claims as rounded cards, each service a block with a rule at its left (name and code, "May 12, 2026", then Billed / Plan allowed / Plan paid / You owe as small labels over figures); claim totals in a shaded strip; EFT or check to the member in a sentence; out-of-network claim',
  content,
  layout,
};
