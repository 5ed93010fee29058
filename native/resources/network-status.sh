#!/bin/sh
# Prints two counts for the phone link's help: 1 when the network this computer
# reaches others through sits in a firewall zone that refuses incoming
# connections by default, and 1 when an active firewall would refuse the phone
# link's port (given as $1, when the link is on). Only what a user without
# administrator rights may ask is asked; with no firewall tool it prints "0 0".
PATH=/usr/sbin:/usr/bin:/sbin:/bin
export PATH
port="$1"
public=0
blocked=0
iface=$(awk '$2 == "00000000" { print $1; exit }' /proc/net/route 2>/dev/null)
if [ -x /usr/bin/firewall-cmd ] && firewall-cmd --state >/dev/null 2>&1; then
  zone=""
  [ -n "$iface" ] && zone=$(firewall-cmd --get-zone-of-interface="$iface" 2>/dev/null)
  [ -n "$zone" ] || zone=$(firewall-cmd --get-default-zone 2>/dev/null)
  case "$zone" in
    public|external|dmz|block|drop) public=1 ;;
  esac
  if [ -n "$port" ] && [ "$zone" != "trusted" ] &&
     ! firewall-cmd --zone="$zone" --query-port="$port/tcp" >/dev/null 2>&1; then
    blocked=1
  fi
elif [ -r /etc/ufw/ufw.conf ] && grep -qi '^ENABLED=yes' /etc/ufw/ufw.conf; then
  # Its rules can be read by root alone: a refusing default counts as blocked.
  policy=$(sed -n 's/^DEFAULT_INPUT_POLICY="\{0,1\}\([A-Za-z]*\)"\{0,1\}.*/\1/p' /etc/default/ufw 2>/dev/null)
  case "$policy" in
    DROP|REJECT|drop|reject) blocked=1 ;;
  esac
fi
echo "$public $blocked"
