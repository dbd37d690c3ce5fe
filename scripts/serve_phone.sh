#!/usr/bin/env bash
# serve_phone.sh [PORT]: serves the web build to the local network. Browsers give tilt only to pages that come over
# HTTPS, so it makes a certificate for this machine's addresses.
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8443}
if [[ ! $port =~ ^[1-9][0-9]{0,4}$ ]] || ((port > 65535)); then
    echo "usage: ./run.sh phone [PORT]" >&2
    exit 2
fi

scripts/install.sh game web
scripts/build.sh release passlane-server
scripts/build.sh web site

mapfile -t addresses < <(hostname -I | tr ' ' '\n' | grep -F .)
names=DNS:localhost$(printf ',IP:%s' 127.0.0.1 "${addresses[@]}")

# Kept outside the build, so that names and leaderboards outlast it and a phone has to accept the certificate only once.
data=${XDG_DATA_HOME:-$HOME/.local/share}/passlane/phone-server
mkdir -p "$data"
if [[ $(cat "$data/names" 2>/dev/null) != "$names" ]] ||
    ! openssl x509 -in "$data/certificate.pem" -checkend 86400 &>/dev/null; then
    (umask 077 && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 365 -subj /CN=Passlane \
        -addext "subjectAltName=$names" -keyout "$data/key.pem" -out "$data/certificate.pem" 2>/dev/null)
    echo "$names" >"$data/names"
fi

echo
echo "On a phone in the same network, open this address and accept the certificate:"
for address in "${addresses[@]:-localhost}"; do echo "    https://$address:$port/"; done
echo "To join from this machine:"
echo "    SSL_CERT_FILE=$data/certificate.pem ./run.sh --server wss://localhost:$port"
echo
exec build/release/bin/passlane-server --listen "0.0.0.0:$port" --db "$data/passlane.db" --web build/web/site \
    --tls-cert "$data/certificate.pem" --tls-key "$data/key.pem"
