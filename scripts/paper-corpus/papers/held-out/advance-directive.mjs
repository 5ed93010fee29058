// No bill, EOB or plan letter: an advance directive for health care, with
// a web address ending in /healthcare, named agents and their phones,
// choices to initial, witnesses and dates.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const body = `<div class="t">Advance Directive for Health Care</div>
<div class="s">Statutory form &middot; Forms and instructions: www.lakesregion-legalaid.org/healthcare</div>
<h3>Part 1. My health care agent</h3>
<p>I, <u>Harriet Okonjo-Bell</u>, born <u>11/03/1947</u>, name this person as my agent to make health care decisions for me if I cannot
make them myself:</p>
<table class="k"><tr><td>Agent</td><td>Simone Okonjo-Bell (daughter)</td><td>Phone</td><td>(651) 555-0182</td></tr>
<tr><td>Alternate agent</td><td>Marcus Bell (son)</td><td>Phone</td><td>(651) 555-0147</td></tr></table>
<h3>Part 2. My treatment choices</h3>
<p>Initial the choices you want.</p>
<p>___HOB___ If I have an illness that cannot be cured and I am near the end of my life, I do not want treatments that only prolong dying.</p>
<p>___HOB___ I want medicine to keep me comfortable and free of pain, even if it may shorten my life.</p>
<p>______ I want all treatments that may keep me alive as long as possible.</p>
<h3>Part 3. Organ donation</h3>
<p>___HOB___ I wish to donate any needed organs or tissues.</p>
<h3>Part 4. Signatures</h3>
<p>Signed: ______________________ Date: 03/18/2025</p>
<p>Witness 1: Denise Carlsen, 48 Lake Ave, St. Paul, MN 55101 &nbsp; Date: 03/18/2025</p>
<p>Witness 2: Raymond Yoo, 1205 Grand Ave, St. Paul, MN 55105 &nbsp; Date: 03/18/2025</p>
<p class="fine">Give copies to your agent, your doctor and your hospital. This form replaces any health care directive I signed before.
It has been approved for use in this state since 1998.</p>`;
  return page({
    title: 'Advance Directive', font, size: '10pt', margin: '0.8in', body, css: `
  .t { font-size: 17pt; font-weight: bold; text-align: center; } .s { text-align: center; font-size: 8.5pt; margin-bottom: 10pt; }
  h3 { font-size: 11pt; border-bottom: 1px solid #000; } .k td { padding: 2pt 12pt 2pt 0; } .fine { font-size: 8.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'advance-directive',
  font: 'C059',
  features: 'an advance directive (no boxes): a web address ending in /healthcare, agents and phones, initialled choices, witnesses with addresses, dates, "has been approved" in a sentence',
  content,
  layout,
};
