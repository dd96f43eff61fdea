"""The app against an HTTP/2 server, whose connections outlive a request that is given up."""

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
    """Carries one connection. After so many bytes on the whole line, all that are open go silent, without closing."""

    def handle(self):
        line = self.server
        line.connections.append(self)
        spared = line.bytes_left <= 0
        with contextlib.suppress(OSError), socket.create_connection(line.upstream) as upstream:
            other = {self.request: upstream, upstream: self.request}
            while True:
                source = select.select(list(other), [], [])[0][0]
                if line.bytes_left <= 0 and not spared:
                    break
                if not (data := source.recv(1 << 14)):
                    return
                other[source].sendall(data)
                line.bytes_left -= len(data)
            while self.request.recv(1 << 14):
                pass


class Http2(Test):
    def serve(self, stack, key, certificate):
        # Bound but not listening: the server can take the port, and no other test does first.
        reserved = stack.enter_context(socket.socket())
        reserved.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        reserved.bind(("127.0.0.1", 0))
        address = reserved.getsockname()
        server = stack.enter_context(subprocess.Popen(
            ["nghttpd", "-a", address[0], "-d", self.site.folder / "server", str(address[1]), key, certificate],
            env={"PATH": os.environ["PATH"] + ":/usr/sbin"}))
        stack.callback(server.terminate)
        while server.poll() is None:
            with contextlib.suppress(OSError), socket.create_connection(address):
                break
            time.sleep(0.02)
        return address

    def boot(self, line_lasts, stall_timeout):
        for number in range(20):
            self.site.put(f"extra{number}", os.urandom(1 << 16))
        self.site.publish()
        key, certificate = self.site.certify()
        with contextlib.ExitStack() as stack, socketserver.ThreadingTCPServer(("127.0.0.1", 0), Relay) as line:
            line.upstream, line.bytes_left, line.connections = self.serve(stack, key, certificate), line_lasts, []
            threading.Thread(target=line.serve_forever, args=(0.05,)).start()
            self.site.url = f"https://127.0.0.1:{line.server_address[1]}"
            try:
                boot = self.site.boot("--stall-timeout", str(stall_timeout), SSL_CERT_FILE=str(certificate))
            finally:
                line.shutdown()
        return boot, len(line.connections)

    def test_a_healthy_start_reuses_one_connection_for_each_parallel_request(self):
        boot, connections = self.boot(float("inf"), PATIENCE)
        self.assertPlays(boot)
        self.assertIn(connections, range(2, 9))

    def test_a_connection_that_has_gone_silent_is_not_tried_again(self):
        boot, _ = self.boot(400_000, 2)
        self.assertPlays(boot, "stalled")
        self.assertEqual(boot.events, ["T011", "T01_START", "T013", "T011E", "T012", "T012_LOADING"])
