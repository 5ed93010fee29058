// "When Your Phone Can't Reach This Computer": what to check, adjusted by the
// network probe (a firewalld zone for public networks, a firewall that turns
// the link's port away). A Linux firewall allows a port, not a program, so
// the steps name the port of the link that is on.

// **words** are shown in bold and `words` as a command to type.
function phoneHelpSteps(status, port) {
  const known = Number.isInteger(port) && port > 0 && port < 65536;
  const number = known ? String(port) : 'PORT';
  const which = known ? `port ${port}` : 'port (the number after the last colon in the link, before /?k=)';
  const allow = `open a terminal and type \`sudo firewall-cmd --add-port=${number}/tcp\` (with firewalld) `
    + `or \`sudo ufw allow ${number}/tcp\` (with ufw)${known ? '' : ', with that number for PORT,'} and then your password`;
  const steps = ['**Same Wi-Fi:** the phone must be on your home Wi-Fi, not cellular data. Guest networks usually block phones from reaching computers; use your main Wi-Fi.'];
  if (status && status.publicNetwork === true) {
    steps.push("This computer's firewall treats your home Wi-Fi as a public network, which turns phones away. Change it: "
      + "open **Advanced Network Configuration** (nm-connection-editor) → double-click your Wi-Fi's name → **General** → "
      + 'under **Firewall zone**, choose **home** or **trusted** → **Save**.');
  }
  if (status && status.blocked === true) {
    steps.push(`The firewall is blocking Ovalune's phone connection on its ${which}. This happens when the firewall lets in only `
      + `what it was told to. To fix it while the phone connection is on: ${allow} → scan the code again. `
      + 'The port changes each time you click **📱 Use My Phone**; with ufw, take the rule away afterwards with '
      + `\`sudo ufw delete allow ${number}/tcp\`.`);
  } else {
    steps.push("**Firewall:** Linux doesn't ask before a firewall turns the phone away. If this computer runs firewalld or ufw "
      + `and the phone still can't connect, let the phone connection's ${which} in while the connection is on: ${allow}.`);
  }
  steps.push('**Still stuck?** Use the backup: on the phone, dictate into Notes or record with the voice recorder, then text or '
    + 'email it to yourself (or use a USB cable). Here, paste the words into **🎤 Speak It** → **What Was Heard** and click '
    + '**Put These In The Form**, or use **Add A Recording**.');
  steps.push("**Doing this away from home?** Dictate into your phone's Notes app (or record with Voice Recorder) using the labels. "
    + "When you're home on Wi-Fi, open **📱 Use My Phone**, scan the code, and send it: paste the note, or tap **Send A Recording**.");
  return steps;
}

function helpStepMarkup(text) {
  return esc(text).replace(/\*\*(.+?)\*\*/g, '<strong>$1</strong>').replace(/`([^`]+)`/g, '<code>$1</code>');
}

function phoneHelpMarkup(status, port) {
  return "<h3>When Your Phone Can't Reach This Computer</h3>"
    + `<ol>${phoneHelpSteps(status, port).map((step) => `<li>${helpStepMarkup(step)}</li>`).join('')}</ol>`
    + '<div class="top-actions"><button type="button" class="btn" data-entry-action="pop-close">OK</button></div>';
}
