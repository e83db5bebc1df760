#!/usr/bin/env bash
# Makes a certificate authority and a certificate for 127.0.0.1 signed by it, for the demo
# over HTTPS, in the directory given (which should be private and short-lived):
#   ca.pem                      the CA the client is told to trust (LANZETONG_CA_FILE)
#   server.pem, server.key      what the simulator serves (lanzetong-sim --tls)
# The keys are made afresh every time and never leave that directory.
set -euo pipefail
dir="${1:?usage: demo-certificates.sh DIRECTORY}"
cd "$dir"
umask 077
key_options=(-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes)

openssl req -x509 "${key_options[@]}" -keyout ca.key -out ca.pem -days 2 -subj "/CN=lanzetong demo CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req "${key_options[@]}" -keyout server.key -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=critical,CA:FALSE\nextendedKeyUsage=serverAuth\n' >server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -set_serial "0x$(openssl rand -hex 8)" -days 2 \
  -extfile server.ext -out server.pem 2>/dev/null
# Only the simulator's key is needed from here on; without the CA's key no other
# certificate can be made that the client would trust.
rm -f ca.key server.csr server.ext
