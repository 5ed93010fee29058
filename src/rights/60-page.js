// The rights page and the price-transparency card, as markup; every text goes
// through the page's one escape.

const citeHtml = (cite) => (cite ? ` <cite>(${esc(cite)})</cite>` : '');
const unconfirmedHtml = () => ` <span class="unconfirmed">${esc(UNCONFIRMED)}</span>`;

// Only an https address is linked; the page shell sends new-window links to
// the system browser.
function agencyLink(action) {
  if (!action.url || !/^https:\/\//.test(action.url)) return '';
  return `<a href="${esc(action.url)}" target="_blank" rel="noopener">${esc(action.urlText || action.url)}</a>`;
}

function agencyItem(action) {
  const parts = [`<b>${esc(action.name)}</b> — ${esc(action.what)}`];
  const link = agencyLink(action);
  if (link) parts.push(` ${link}`);
  if (action.phone) parts.push(`${link ? ' · ' : ' '}${esc(action.phone)}`);
  return `<li>${parts.join('')}${citeHtml(action.cite)}${action.unconfirmedLink ? unconfirmedHtml() : ''}</li>`;
}

function pageHtml(options = {}) {
  const first = Boolean(options && options.first);
  const entitled = ENTITLED.map((group) => `<h3>${esc(group.title)}</h3><ul>${
    group.items.map(([text, cite]) => `<li>${text}${citeHtml(cite)}</li>`).join('')}</ul>`).join('');
  const howNow = HOW_NOW.map(([text, cite]) => `<li>${text}${citeHtml(cite)}</li>`).join('');
  const agencies = AGENCIES.filter((action) => action.id !== 'firststep').map(agencyItem).join('');
  const lastButton = first
    ? '<button type="button" class="btn" data-action="rights-continue">Continue To OVL →</button>'
    : '<button type="button" class="btn" data-action="file-everything">⚖️ File Everything Now</button>';
  return '<div class="rights print-area">'
    + '<h1>⚖️ Know Your Rights And Exercise Them!</h1>'
    + '<p style="font-size:16px">Your medical records <b>and your billing records</b> belong to you. Federal law says you can get them electronically, quickly, and for little or no cost. A doctor\'s office, hospital, or health plan that won\'t give them to you <b>may be breaking the law.</b> <b>Don\'t let them push you around.</b> Ovalune shows you what to ask for, how to ask, and exactly where to go when they don\'t comply.</p>'
    + `<p class="verified">Rules last verified ${esc(VERIFIED)}. This is information, not legal advice. ${esc(STATE_LINE)}</p>`
    + `<h2>What You're Entitled To</h2>${entitled}`
    + `<h2>How To Get It Right Now</h2><ol>${howNow}</ol>`
    + '<h2>When They Don\'t Comply</h2>'
    + '<p>Once the deadline has passed, you don\'t have to do one thing at a time. <b>File Everything Now</b> builds every action that fits your situation at once (a written grievance to them plus every agency complaint), all checked, and you can uncheck any of them. Online forms come with the words ready to paste, letters print as one packet, and each one gets its own follow-up date in <b>Appeals &amp; Communications</b>. Where the law requires a step first (like a plan\'s own appeal), OVL files everything else right away and starts that step the same day.</p>'
    + `<ul>${agencies}<li><b>Medical Bill Error Database</b> — <span class="tag">Coming Soon</span></li></ul>`
    + `<p class="verified">Last verified ${esc(VERIFIED)}. ${esc(STATE_LINE)}</p>`
    + '<div class="top-actions no-print">'
    + '<button type="button" class="btn" data-action="rights-letters">📨 Get My Records Now</button>'
    + '<button type="button" class="btn ghost" data-action="rights-print">🖨️ Print This</button>'
    + `${lastButton}</div></div>`;
}

function priceTransparencyHtml() {
  return '<div class="rights"><h3>Price Transparency</h3><ul>'
    + `<li>Health plans (most job-based and individual plans) must post machine-readable files of their in-network rates and out-of-network allowed amounts, and give members a cost-estimate tool.${citeHtml('45 CFR 147.211; 147.212')}</li>`
    + `<li>Hospitals must post a machine-readable file of their standard charges.${citeHtml('45 CFR 180.50')}</li>`
    + `</ul><p class="verified">Last verified ${esc(VERIFIED)}. ${esc(STATE_LINE)}</p></div>`;
}
