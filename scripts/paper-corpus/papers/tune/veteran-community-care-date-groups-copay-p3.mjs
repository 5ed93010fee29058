// A veterans' community-care payment notice from the network administrator:
// a letter opening with the referral, then the care grouped by date of care,
// each date one claim under a grey band (date, practice, claim number), the
// community provider and its NPI in the band's second line, Network Rate and
// Paid to Provider before the veteran's copay, and a copay-billed-later note.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page, table, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'paid', 'copay', 'owe'];
const NOTE = 'CC11 Paid at the community care network rate. CC40 Copay is set by your priority group and billed to you separately.';

const content = {
  kind: 'eob',
  header: {
    plan: 'Veterans Community Care Program',
    member: 'Gerald A. Whitcomb',
    memberId: 'VC-208-44-7193',
    processedDate: '2026-11-18',
  },
  claims: [
    eobClaim({ claim: 'CCN-26-7719023', practice: 'Lakeshore Physical Therapy', doctor: 'Renee Vasquez, DPT', npi: '1346028751',
      remarks: NOTE },
    [
      { date: '2026-10-27', code: '97161', desc: 'PT evaluation, low complexity', billed: 185.00, allowed: 101.46, reasonCodes: 'CC11' },
      { date: '2026-10-27', code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise, each 15 min', billed: 96.00, allowed: 58.20, copay: 30.00, reasonCodes: 'CC11, CC40' },
    ], AMOUNTS),
    eobClaim({ claim: 'CCN-26-7721580', practice: 'North Bay Imaging Center', doctor: 'Howard Li, MD', npi: '1790354428',
      remarks: NOTE },
    [
      { date: '2026-11-02', code: '72148', desc: 'MRI lumbar spine without contrast', billed: 1840.00, allowed: 412.73, copay: 50.00, reasonCodes: 'CC11, CC40' },
    ], AMOUNTS),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const columns = [
    { head: 'Care received', value: (item) => item.desc },
    { head: 'Code', cls: 'nowrap', value: (item) => (item.modifiers ? `${item.code}  ${item.modifiers}` : item.code) },
    ...amountColumns([['Provider billed', 'billed'], ['Network rate', 'allowed'], ['Paid to provider', 'paid'], ['Your copay', 'copay'],
      ['Your total', 'owe']], m),
    { head: 'Notes', cls: 'nowrap', value: (item) => item.reasonCodes },
  ];
  const group = (claim) => {
    const k = claim.header;
    return `<div class="band"><div><b>${date(claim.lines[0].date, 'month')}</b> &nbsp; ${esc(k.practice)}</div><div>Claim ${esc(k.claim)}</div></div>
<div class="band2">Community provider: ${esc(k.doctor)} &nbsp;|&nbsp; NPI ${esc(k.npi)}</div>
${table(columns, [...claim.lines, { html: `<tr class="tot"><td colspan="2">Total for this date</td><td class="amt">${m(k.totalBilled)}</td><td class="amt">${m(k.totalAllowed)}</td><td class="amt">${m(k.totalPaid)}</td><td class="amt">${m(claim.lines.reduce((s, l) => s + l.copay, 0))}</td><td class="amt">${m(k.totalOwe)}</td><td></td></tr>` }], { cls: 'items' })}`;
  };
  const body = `<div class="lh"><div class="org">${esc(h.plan)}</div><div>Community Care Network, Region 2 · Third Party Administrator<br>PO Box 4410 · Duluth, MN 55801 · 1-877-555-0192</div></div>
<div class="addr"><div>GERALD A WHITCOMB<br>4821 BIRCHWOOD LN<br>SUPERIOR WI 54880-2213</div>
<table class="ref"><tr><td>Veteran</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Referral No.</td><td>VA0091-26-004417</td></tr><tr><td>Processed</td><td>${date(h.processedDate, 'month')}</td></tr></table></div>
<p>Dear Mr. Whitcomb,</p>
<p>Your VA medical center referred you to community providers for the care listed below. We have paid these providers for the Department on your behalf. <b>This is not a bill.</b> If a copay applies, the VA will send you a separate statement for it; please do not pay the provider.</p>
${c.claims.map(group).join('\n')}
<h4>What the notes mean</h4>
<p class="notes">${esc(NOTE).replace(' CC40', '<br>CC40')}</p>
<p class="fine">If a community provider sends you a bill for covered care, call us at the number above. You may not be billed more than your VA copay. Questions about copays or a waiver: call your VA medical center's billing office.</p>`;
  return page({
    title: 'Community Care Payment Notice', font, size: '8.5pt', body, css: `
  .lh { border-left: 5px solid #5a2d0c; padding-left: 8pt; } .org { font-size: 14pt; font-weight: bold; color: #5a2d0c; }
  .addr { display: flex; justify-content: space-between; margin: 14pt 0 6pt; } .ref td { padding: 1pt 6pt; border: 0.5px solid #aaa; } .ref td:first-child { background: #eee; }
  .band { display: flex; justify-content: space-between; background: #d9d9d9; padding: 3pt 5pt; margin-top: 10pt; } .band2 { padding: 2pt 5pt; font-size: 7.5pt; }
  .items { width: 100%; } .items th { font-size: 7.5pt; border-bottom: 1px solid #000; padding: 2pt; } .items td { padding: 2pt; }
  .tot td { border-top: 0.5px solid #000; font-style: italic; }
  h4 { margin: 12pt 0 2pt; } .notes { margin: 0; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'veteran-community-care-date-groups-copay-p3',
  font: 'Liberation Sans',
  features: 'veterans community-care payment notice as a letter: administrator letterhead with a left rule; bordered reference table (veteran, member ID, referral number, processed date) beside the mailing address; care grouped by date of care, each date a claim under a grey band (long date, practice, claim number) with the community provider and NPI under it; Care received first, code with its modifier after spaces; Provider billed / Network rate / Paid to provider / Your copay / Your total; italic totals per date; notes explained; "November 18, 2026" dates',
  content,
  layout,
};
