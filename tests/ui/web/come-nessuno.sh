#!/bin/sh
# Runs a test as the unprivileged user nobody, for whom the web engine keeps
# its sandbox on. Only root can become nobody; any other user already runs
# the test unprivileged.
# Usage: come-nessuno.sh test [argument...]
if [ "$(id -u)" -ne 0 ]; then
    echo "not run as root, so the test itself runs unprivileged: skipped"
    exit 77
fi
exec setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
