// A plan's pre-authorization approval for home oxygen: the member's name and
// ID in a card-like box beside the mailing address; the decision facts in a
// strip of bordered cells with small labels over values (authorization
// number, decision, rental months, approved from and through); the ordering
// physician and the equipment supplier each in a bordered box of their own
// apart from the strip; the letter's date only in the letterhead's corner.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Cascade Valley Health Partners',
    decision: 'Approved',
    letterDate: '2025-11-04',
    authNo: 'PA-25-1104-66217',
    service: 'Home oxygen: stationary concentrator (E1390) and portable gaseous system (E0431)',
    units: 3,
    from: '2025-11-01',
    to: '2026-01-31',
    requestedBy: 'Henrietta Obuya, MD',
    practice: 'Summit Respiratory Home Medical',
    npi: '1548827390',
  },
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'month');
  const cell = (label, value) => `<td><div class="l">${esc(label)}</div><div class="v">${esc(value)}</div></td>`;
  const body = `<div class="lh"><div><div class="pn">${esc(h.plan)}</div><div class="dept">Utilization Management &middot; 1500 Pacific Avenue, Tacoma, WA 98402 &middot; 1-877-555-0158</div></div>
<div class="dt">${d(h.letterDate)}</div></div>
<div class="top"><div class="to">Gwendolyn Ashby-Lorne<br>61 Orchard Hill Road<br>Enumclaw, WA 98022</div>
<div class="card"><div class="ch">MEMBER</div><div class="cv">Gwendolyn Ashby-Lorne</div><div class="ch">MEMBER ID</div><div class="cv id">CVH 5520 1847 03</div><div class="cs">${esc(h.plan)}</div></div></div>
<h2>Notice of Pre-Authorization: Durable Medical Equipment</h2>
<p>Dear Ms. Ashby-Lorne,</p>
<p>We reviewed a request for home oxygen equipment for you. We have approved this request. The details of the approval are below.</p>
<table class="strip"><tr>${cell('Authorization number', h.authNo)}${cell('Decision', 'APPROVED')}${cell('Rental months', String(h.units))}${cell('Approved from', d(h.from))}${cell('Approved through', d(h.to))}</tr>
<tr><td colspan="5"><div class="l">Equipment approved</div><div class="v">${esc(h.service)}</div></td></tr></table>
<div class="parties">
<div class="box"><div class="cap">Ordering physician</div><b>${esc(h.requestedBy)}</b><div>Pulmonary Associates of South Sound</div><div>Phone 253-555-0184</div></div>
<div class="box"><div class="cap">Supplier</div><b>${esc(h.practice)}</b><div>2207 River Road, Puyallup, WA 98371</div><div>NPI ${esc(h.npi)} &middot; 253-555-0119</div></div>
</div>
<p>Your supplier will call you to arrange delivery and set-up. The equipment is a monthly rental; your plan's durable medical equipment coinsurance applies to each rental month. Oxygen contents and tubing are included in the rental.</p>
<p>Your oxygen need will be reviewed again before the approval ends. If your physician orders oxygen beyond the approved-through date, the supplier must ask us for a new approval with a recent blood oxygen test.</p>
<p>This approval is not a guarantee of payment. Benefits depend on your eligibility on the date the equipment is supplied.</p>
<div class="sig">Sincerely,<br><br>Renata Villalobos, RN<br>Clinical Review Nurse, Utilization Management</div>
<div class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</div>`;
  return page({
    title: 'Home Oxygen Pre-Authorization', font, size: '9.4pt', margin: '0.7in', body, css: `
  .lh { display: flex; justify-content: space-between; border-bottom: 1.5px solid #0b5d5e; padding-bottom: 4pt; } .pn { font-size: 16pt; font-weight: bold; color: #0b5d5e; } .dept { font-size: 7.6pt; } .dt { align-self: flex-end; }
  .top { display: flex; justify-content: space-between; align-items: flex-start; margin: 16pt 0 10pt; }
  .card { width: 2.4in; border: 1.5px solid #0b5d5e; border-radius: 8pt; padding: 5pt 9pt; background: #e9f4f4; } .ch { font-size: 6.4pt; letter-spacing: 0.6pt; color: #0b5d5e; } .cv { font-weight: bold; margin-bottom: 3pt; } .id { font-size: 11pt; letter-spacing: 0.8pt; } .cs { font-size: 7pt; font-style: italic; }
  h2 { font-size: 11.5pt; margin: 8pt 0; } .strip { width: 100%; margin: 8pt 0; } .strip td { border: 1px solid #0b5d5e; padding: 3pt 5pt; }
  .l { font-size: 6.6pt; text-transform: uppercase; letter-spacing: 0.4pt; color: #0b5d5e; } .v { font-weight: bold; }
  .parties { display: flex; gap: 14pt; margin: 10pt 0; } .box { flex: 1; border: 1px solid #0b5d5e; padding: 5pt 8pt; } .cap { font-size: 6.6pt; text-transform: uppercase; color: #0b5d5e; }
  .sig { margin-top: 14pt; } .cc { margin-top: 10pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'home-oxygen-preauth-card-box-party-boxes-q1',
  font: 'P052',
  features: 'pre-authorization approval for home oxygen: letter date alone at the letterhead\'s right; member name and ID in a rounded card-like box beside the mailing address; bordered strip of small labels over values (authorization number, decision, rental months, approved from, approved through) with the equipment and its two codes in a full-width cell; ordering physician and supplier with its NPI in two bordered boxes apart; reviewer signature and cc line; "November 1, 2025" dates',
  content,
  layout,
};
