// A supplement plan's statement for claims the government program paid
// first: the program's approved amount, deductible, payment and coinsurance
// stand in a column group of their own (the program's, not this plan's), and
// only "Billed", "We Paid" and "You Owe" are this plan's. A claim where the
// program's deductible falls to the member because the plan does not pay it.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// prog: what the program did with the line, printed for reference only.
const line = (date, code, desc, billed, approved, deductible, supplementPays, reasonCodes) => {
  const programPaid = cents((approved - deductible) * 0.8);
  const coins = cents(approved - deductible - programPaid);
  const paid = supplementPays ? cents(coins) : 0;
  return { date, code, desc, billed, paid, owe: cents(coins + deductible - paid), reasonCodes, prog: { approved, deductible, programPaid, coins } };
};

// The program's figures are printed beside each line but are no box of this plan's.
const claimOf = (header, items) => {
  const lines = items.map(({ prog, ...rest }) => rest);
  return {
    header: { ...header, totalBilled: sum(lines, 'billed'), totalPaid: sum(lines, 'paid'), totalOwe: sum(lines, 'owe') },
    lines,
    program: items.map((item) => item.prog),
  };
};

const claims = [
  claimOf({ claim: '26274-0081-553', patient: 'Walter E. Brandtner', practice: 'Northridge Cardiology Group', doctor: 'Anselm Kovac, MD',
    payee: 'Northridge Cardiology Group', checkNo: '770341922',
    remarks: '31 We paid the coinsurance the program left after its payment.' }, [
    line('2026-09-02', '93306', 'Echocardiogram, complete', 640.00, 212.36, 0, true, '31'),
    line('2026-09-02', '99214', 'Office visit, established', 198.00, 121.48, 0, true, '31'),
  ]),
  claimOf({ claim: '26274-0081-554', patient: 'Walter E. Brandtner', practice: 'Fairhaven Clinical Laboratory', doctor: undefined,
    remarks: '48 The program applied part of its approved amount to its yearly deductible; your plan does not pay this deductible.' }, [
    line('2026-09-08', '80053', 'Comprehensive metabolic panel', 96.00, 61.25, 61.25, true, '48'),
  ]),
];

const content = {
  kind: 'eob',
  header: { plan: 'Keystone Senior Supplement Plan G', member: 'Walter E. Brandtner', memberId: '447190216', processedDate: '2026-10-01' },
  claims,
};

function layout(c, font) {
  const m = (value) => money(value, { comma: true });
  const h = c.header;
  const claimHtml = (claim, i) => {
    const k = claim.header;
    const rows = claim.lines.map((item, n) => ({ ...item, prog: claim.program[n] })).map((item) => `<tr><td>${esc(date(item.date, 'mdyy'))}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td>
<td class="amt pg">${m(item.prog.approved)}</td><td class="amt pg">${m(item.prog.deductible)}</td><td class="amt pg">${m(item.prog.programPaid)}</td><td class="amt pg">${m(item.prog.coins)}</td>
<td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td class="c">${esc(item.reasonCodes)}</td></tr>`).join('\n');
    const progSum = (key) => m(sum(claim.program, key));
    const notes = k.remarks.split(/ (?=\d\d )/).map((note) => `<tr><td>${esc(note.slice(0, 2))}</td><td>${esc(note.slice(3))}</td></tr>`).join('');
    return `<div class="claim"><div class="band">CLAIM ${i + 1} OF ${c.claims.length}</div>
<table class="id"><tr><td>Patient: <b>${esc(k.patient)}</b></td><td>Claim No.: <b>${esc(k.claim)}</b></td></tr>
<tr><td>Provider: <b>${esc(k.practice)}</b>${k.doctor ? ` &nbsp; (${esc(k.doctor)})` : ''}</td><td>Received from the program: ${esc(date('2026-09-24', 'mdyy'))}</td></tr></table>
<table class="grid"><thead><tr><th colspan="4"></th><th colspan="4" class="grp pg">WHAT THE PROGRAM DID</th><th colspan="3" class="grp">WHAT THIS PLAN DID</th></tr>
<tr><th>Date</th><th>Code</th><th>Service</th><th class="amt">Billed</th><th class="amt pg">Program<br>Approved</th><th class="amt pg">Program<br>Deductible</th><th class="amt pg">Program<br>Paid</th><th class="amt pg">Program<br>Coinsurance</th><th class="amt">We Paid</th><th class="amt">You Owe</th><th class="c">Note</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="3">Claim totals</td><td class="amt">${m(k.totalBilled)}</td><td class="amt pg">${progSum('approved')}</td><td class="amt pg">${progSum('deductible')}</td><td class="amt pg">${progSum('programPaid')}</td><td class="amt pg">${progSum('coins')}</td><td class="amt">${m(k.totalPaid)}</td><td class="amt">${m(k.totalOwe)}</td><td></td></tr></tbody></table>
<div class="pay">${k.checkNo ? `Payment of $${m(k.totalPaid)} made to ${esc(k.payee)} &nbsp;&middot;&nbsp; Check/EFT No. ${esc(k.checkNo)}` : 'No payment was made on this claim.'}</div>
<table class="notes">${notes}</table></div>`;
  };
  const body = `<div class="head"><div><div class="name">${esc(h.plan)}</div>Senior supplement claims office &middot; P.O. Box 3310, Harrisburg, PA 17105</div>
<div class="box"><table><tr><td>Insured:</td><td><b>${esc(h.member)}</b></td></tr><tr><td>Certificate No.:</td><td><b>${esc(h.memberId)}</b></td></tr><tr><td>Date Processed:</td><td><b>${esc(date(h.processedDate, 'mdyy'))}</b></td></tr></table></div></div>
<h2>Supplement Explanation of Benefits</h2>
<p>These claims were sent to us automatically after the government health program processed them. The program's figures are shown shaded for your reference; the amounts you may owe are in the "You Owe" column. <b>This is not a bill.</b></p>
${c.claims.map(claimHtml).join('\n')}
<p class="fine">If you disagree with our decision you may write to us within 180 days of the date processed. Questions about the program's approved amounts must go to the program, not to this plan.</p>`;
  return page({
    title: 'Supplement Explanation of Benefits', font, size: '8pt', body, css: `
  .head { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; }
  .box { border: 1pt solid #000; padding: 3pt 6pt; } .box td { padding: 1pt 4pt; }
  h2 { font-size: 11pt; margin: 10pt 0 2pt; text-align: center; letter-spacing: 1pt; }
  .claim { margin-top: 10pt; } .band { background: #222; color: #fff; font-weight: bold; padding: 2pt 5pt; }
  .id { width: 100%; margin: 3pt 0; } .id td { padding: 1pt 4pt 1pt 0; }
  .grid { width: 100%; } .grid th { border-bottom: 1pt solid #000; vertical-align: bottom; padding: 2pt; font-size: 7.5pt; } .grid td { padding: 2pt; }
  .grid th.grp { text-align: center; border-bottom: 0.5pt solid #000; } .pg { background: #e6e6e6; } .c { text-align: center; }
  .tot td { border-top: 1pt solid #000; font-weight: bold; }
  .pay { margin: 4pt 0 2pt; font-style: italic; } .notes td { padding: 1pt 6pt 1pt 0; }
  .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'supplement-after-program-paired-column-groups-m4',
  font: 'URW Bookman',
  features: 'supplement plan paying after a government program: grouped headings "WHAT THE PROGRAM DID" (shaded Program Approved / Deductible / Paid / Coinsurance, no boxes) and "WHAT THIS PLAN DID" (We Paid, You Owe); Billed before the groups; dark "CLAIM 1 OF 2" bands; insured and certificate number in a bordered box; payment and EFT number in an italic sentence with the amount; numbered notes under each claim; the program\'s deductible owed by the member; MM/DD/YY',
  content,
  layout,
};
