"""The app against an HTTP/2 server, which carries all requests on one connection."""

import contextlib
import os
import select
import socket
import socketserver
import subprocess
import threading
import time

from harness import PATIENCE, Test


class Relay(socketserver.BaseRequestHandler):
    """Carries one connection. The first goes silent, without closing, after so many bytes from the server."""

    def handle(self):
        line = self.server
        line.connections += 1
        left = line.first_lasts if line.connections == 1 else float("inf")
        with contextlib.suppress(OSError), socket.create_connection(line.upstream) as upstream:
            other = {self.request: upstream, upstream: self.request}
            while left > 0:
                source = select.select(list(other), [], [])[0][0]
                if not (data := source.recv(1 << 14)):
                    return
                other[source].sendall(data)
                left -= len(data) * (source is upstream)
            while self.request.recv(1 << 14):
                pass


class Http2(Test):
    def serve(self, stack, key, certificate):
        with socket.create_server(("127.0.0.1", 0)) as free:
            address = free.getsockname()
        server = stack.enter_context(subprocess.Popen(
            ["nghttpd", "-a", address[0], "-d", self.site.folder / "server", str(address[1]), key, certificate],
            env={"PATH": os.environ["PATH"] + ":/usr/sbin"}))
        stack.callback(server.terminate)
        while server.poll() is None:
            with contextlib.suppress(OSError), socket.create_connection(address):
                break
            time.sleep(0.02)
        return address

    def boot(self, first_lasts, stall_timeout):
        for number in range(20):
            self.site.put(f"extra{number}", os.urandom(1 << 16))
        self.site.publish()
        key, certificate = self.site.certify()
        with contextlib.ExitStack() as stack, socketserver.ThreadingTCPServer(("127.0.0.1", 0), Relay) as line:
            line.upstream, line.first_lasts, line.connections = self.serve(stack, key, certificate), first_lasts, 0
            threading.Thread(target=line.serve_forever, args=(0.05,)).start()
            self.site.url = f"https://127.0.0.1:{line.server_address[1]}"
            try:
                boot = self.site.boot("--stall-timeout", str(stall_timeout), SSL_CERT_FILE=str(certificate))
            finally:
                line.shutdown()
        return boot, line.connections

    def test_a_healthy_start_needs_one_connection(self):
        boot, connections = self.boot(float("inf"), PATIENCE)
        self.assertPlays(boot)
        self.assertEqual(connections, 1)

    def test_a_connection_that_has_gone_silent_is_not_tried_again(self):
        boot, _ = self.boot(200_000, 2)
        self.assertPlays(boot, "stalled")
        self.assertEqual(boot.events, ["T011", "T01_START", "T013", "T011E", "T012", "T012_LOADING"])
