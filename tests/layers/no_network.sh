#!/bin/sh
# The game has no network code: neither the executable's dynamic imports nor our static libraries may
# ask for a socket call. Usage: no_network.sh EXECUTABLE LIBRARY...
set -u
calls='^(socket|connect|getaddrinfo|gethostbyname|sendto)(@.*)?$'
exe=$1
shift
status=0
found=$(nm -D --undefined-only "$exe" | awk '{print $NF}' | grep -E "$calls")
if [ -n "$found" ]; then
    echo "$exe imports network calls: $found"
    status=1
fi
for lib in "$@"; do
    found=$(nm -u "$lib" 2>/dev/null | awk '{print $NF}' | grep -E "$calls" | sort -u)
    if [ -n "$found" ]; then
        echo "$lib calls the network: $found"
        status=1
    fi
done
[ $status -eq 0 ] && echo "no network calls in $exe and $# libraries"
exit $status
