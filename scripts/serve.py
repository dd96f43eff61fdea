#!/usr/bin/env python3
"""Serves a folder on a free port of the loopback address, and prints its URL. Usage: serve.py DIR"""

import functools
import http.server
import signal
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 128  # The app opens more connections at once than the default of five lets in.

    def __init__(self, folder, handler=Handler, port=0):
        super().__init__(("127.0.0.1", port), functools.partial(handler, directory=folder))

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], OSError):  # A client that has gone away is nothing to report.
            super().handle_error(request, client_address)


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)  # Ctrl-C ends it without a traceback.
    server = Server(sys.argv[1])
    print(f"http://127.0.0.1:{server.server_port}", flush=True)
    server.serve_forever()
