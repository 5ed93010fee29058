// An EOB of three claims over two pages, one table per claim: each claim's
// block names its patient, provider, rendering doctor, NPI and dates; the
// page heading (plan, member, page number) is printed again on page 2; a
// line not covered; and a summary of the whole EOB with deductible progress.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'notCovered', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claim = (header, items) => {
  const serviceLines = printedAmounts(items.map(eobLine), AMOUNTS);
  return { header: { ...header, ...claimTotals(serviceLines) }, lines: serviceLines };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Sierra Pines Health Plan',
    member: 'Marguerite Osei-Bonsu',
    memberId: 'SPH00472291',
    group: '55102-C',
    processedDate: '2025-07-18',
  },
  claims: [
    claim({ claim: '7725183-00412', patient: 'Marguerite Osei-Bonsu', practice: 'Foothill Gastroenterology', doctor: 'Levi Amundsen, MD', npi: '1548203367' }, [
      { date: '2025-06-23', code: '45380', desc: 'Colonoscopy with biopsy', billed: 1840.00, allowed: 702.15, deductible: 400.00, coinsurance: 60.43, reasonCodes: 'PR1 PR2' },
      { date: '2025-06-23', code: '88305', desc: 'Tissue exam by pathologist', billed: 215.00, allowed: 74.20, coinsurance: 14.84, reasonCodes: 'PR2' },
    ]),
    claim({ claim: '7725190-01187', patient: 'Kwame Osei-Bonsu', practice: 'Riverside Family Physicians', doctor: 'Hana Kobayashi, DO', npi: '1205938476' }, [
      { date: '2025-07-01', code: '99213', desc: 'Office visit', billed: 160.00, allowed: 96.30, copay: 30.00, reasonCodes: 'PR3' },
      { date: '2025-07-01', code: '87880', desc: 'Strep test', billed: 38.00, allowed: 16.05 },
      { date: '2025-07-01', code: '96160', desc: 'Health risk assessment', billed: 25.00, allowed: 0.00, notCovered: 25.00, reasonCodes: 'PR49' },
    ]),
    claim({ claim: '7725197-00958', patient: 'Marguerite Osei-Bonsu', practice: 'Pinecrest Imaging Center', doctor: 'Oskar Lindahl, MD', npi: '1679302845' }, [
      { date: '2025-07-08', code: '77067', desc: 'Screening mammography, bilateral', billed: 390.00, allowed: 141.80 },
      { date: '2025-07-08', code: '76641', desc: 'Ultrasound breast, complete', billed: 420.00, allowed: 128.60, coinsurance: 25.72, reasonCodes: 'PR2' },
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const heading = (pageNo) => `<div class="ph"><div class="plan">${esc(h.plan)}</div><div class="r">Explanation of Benefits<br>Page ${pageNo} of 2</div></div>
<div class="mem">Member: ${esc(h.member)} &nbsp;&nbsp; Member ID: ${esc(h.memberId)} &nbsp;&nbsp; Group: ${esc(h.group)} &nbsp;&nbsp; Processed: ${date(h.processedDate)}</div>`;
  const block = ({ header: claim, lines: items }, i) => `<div class="claim"><div class="ct">Claim ${i + 1} of ${c.claims.length} &mdash; Claim ID ${esc(claim.claim)}</div>
<table class="ci"><tr><td>Patient: ${esc(claim.patient)}</td><td>Provider: ${esc(claim.practice)}</td></tr>
<tr><td>Rendering: ${esc(claim.doctor)}</td><td>NPI: ${esc(claim.npi)}</td></tr></table>
<table class="items"><tr><th>Service<br>Dates</th><th>Procedure</th><th>Description</th><th class="amt">Billed</th><th class="amt">Not<br>Covered</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coins</th><th class="amt">Plan<br>Paid</th>
<th class="amt">You<br>Owe</th><th>Codes</th></tr>
${items.map((item) => `<tr><td>${date(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, m)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Total</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}<td></td></tr></table></div>`;
  const all = c.claims.flatMap((claim) => claim.lines);
  const body = `${heading(1)}
${c.claims.slice(0, 2).map(block).join('\n')}
<div class="break"></div>
${heading(2)}
${block(c.claims[2], 2)}
<h4>Summary of this EOB</h4>
<table class="sum"><tr><td>Total billed</td><td class="amt">${m(sum(all, 'billed'))}</td></tr><tr><td>Total plan paid</td><td class="amt">${m(sum(all, 'paid'))}</td></tr>
<tr><td>Total you owe</td><td class="amt">${m(sum(all, 'owe'))}</td></tr></table>
<p>Your 2025 deductible: $1,600.00 of $2,000.00 met. Coinsurance after the deductible is 10% in network.</p>
<p class="fine">PR1 deductible · PR2 coinsurance · PR3 copay · PR49 routine exam or screening not covered. This is not a bill.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .ph { display: flex; justify-content: space-between; border-bottom: 2px solid #7b1fa2; } .plan { font-size: 15pt; font-weight: bold; } .r { text-align: right; }
  .mem { margin: 4pt 0 8pt; }
  .claim { margin-top: 14pt; } .ct { font-weight: bold; background: #f3e5f5; padding: 3pt; } .ci td { padding: 1pt 30pt 1pt 0; }
  .items { width: 100%; margin-top: 4pt; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  .break { break-after: page; }
  .sum td { padding: 1pt 30pt 1pt 0; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'eob-three-claims-pages',
  font: 'Nimbus Sans',
  features: 'three claims, one table each, over two pages with the plan, member line and page number again on page 2; claim blocks with patient, provider, rendering doctor and NPI; codes joined by a space; a line not covered; EOB summary and deductible progress in a sentence',
  content,
  layout,
};
