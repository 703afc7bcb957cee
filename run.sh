#!/usr/bin/env bash
# Installs what is missing, builds, starts the local backend and opens the game.
#   --profile NAME          another device on the same backend
#   --device phone|tablet
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

home=${XDG_DATA_HOME:-$HOME/.local/share}/vorlex
environment=$home/environment.json
profile=default
device=phone

read_options() {
    while (($#)); do
        case "$1=${2-}" in
            --profile=?*) profile=$2 ;;
            --device=phone | --device=tablet) device=$2 ;;
            *) fail "usage: ./run.sh [--profile NAME] [--device phone|tablet]" ;;
        esac
        shift 2
    done
    [[ $profile =~ ^[[:alnum:]_-]+$ ]] || fail "a profile's name has only letters, digits, _ and -"
}

random_hex() {
    od -An -N"$1" -tx1 /dev/urandom | tr -d ' \n'
}

# The store stand-in signs purchases with this key, and the backend checks them with its public half.
store_public_key() {
    local key=$home/store-key.pem
    [[ -s $key ]] || openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$key" 2>/dev/null
    openssl pkey -in "$key" -pubout -outform DER | base64 -w0
}

add_store_key() {
    grep -q '"storePublicKey"' "$environment" && return
    local line='  {"environment": "Production", "key": "storePublicKey",   "value": "'"$(store_public_key)"'"}]}'
    sed -i '$ s/\]}$/,/' "$environment"
    echo "$line" >>"$environment"
}

write_environment() {
    cat >"$environment" <<JSON
{"type": "Production", "androidMarket": "google", "parameters": [
  {"environment": "Production", "key": "productionApiURL", "value": "http://127.0.0.1:8750/"},
  {"environment": "Production", "key": "sharedKey",        "value": "$(random_hex 32)"},
  {"environment": "Production", "key": "storeIV",          "value": "$(random_hex 16)"},
  {"environment": "Production", "key": "signingPrefix",    "value": "$(random_hex 3)"},
  {"environment": "Production", "key": "passwordPrefix",   "value": "$(random_hex 4)"}]}
JSON
    echo "Wrote $environment"
}

# Every open game holds players.lock shared. This runs the backend until it can take that lock for itself, and holds
# backend.lock as the sign that it runs.
supervise_backend() {
    exec 7>"$home/backend.lock"
    flock 7
    build/release/bin/vorlex-backend --environment "$environment" --data-dir "$home/backend" &
    local backend=$!
    exec 9>"$home/players.lock"
    flock 9
    kill $backend 2>/dev/null || true
    wait $backend
}

start_backend() {
    local log=$home/backend.log
    : >"$log"
    # Its own process group, so that Ctrl-C on the first game leaves it to the others.
    (set -m; trap '' HUP; supervise_backend >>"$log" 2>&1 </dev/null 8>&- 9>&- &)
    for _ in {1..200}; do
        [[ -s $log ]] && break
        sleep 0.05
    done
    grep -q "listening on port" "$log" || fail "$(grep . "$log" || echo "the backend does not answer")"
}

read_options "$@"
install_missing_packages
build release vorlex vorlex-backend

umask 077
mkdir -p "$home"
exec 8>"$home/start.lock" 9>"$home/players.lock"
flock 8
flock --shared 9
[[ -f $environment ]] || write_environment
add_store_key
if grep -q '"http://127.0.0.1:' "$environment" && flock --nonblock "$home/backend.lock" true; then
    start_backend
fi
exec 8>&-

exec build/release/bin/vorlex --environment "$environment" --data-dir "$home/profiles/$profile" --device $device
