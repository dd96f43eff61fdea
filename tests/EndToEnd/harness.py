"""A studio, its content server and one player's device, in a temporary folder."""

import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import unittest
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import serve

BUILD = Path(os.environ["RUVUVUDE_BUILD"])
SAMPLE = BUILD / "sample"
APP = BUILD / "bin/ruvuvude"
CATALOG = "catalog.signed"
MODULE = "Assets/Dll/HotUpdate/HotUpdate.dll.bytes"
MANAGER = "Assets/RuntimeAssets/Prefabs/GameManager.prefab"
TAKEN_OVER = "The game has taken over"
PATIENCE = 120  # Seconds after which the app counts as hung.


def run(*command, **options):
    return subprocess.run(command, capture_output=True, encoding="utf-8", errors="replace", timeout=PATIENCE, **options)


class Handler(serve.Handler):
    def do_GET(self):
        site = self.server.site
        name = self.path.removeprefix("/Android/catalog/")
        site.requests.append(name)
        if not (site.interfere and site.interfere(self, name)):
            super().do_GET()

    def answer(self, body=b"", status=200, headers=None):
        self.send_response(status)
        for header in ({"Content-Length": len(body)} if headers is None else headers).items():
            self.send_header(*header)
        self.end_headers()
        self.wfile.write(body)
        return True


@dataclass
class Boot:
    code: int
    screen: str
    errors: str
    events: list
    requests: list


class Site:
    """Begins with the sample published, and packaged with the app."""

    def __init__(self, tls=None):
        self.folder = Path(tempfile.mkdtemp(prefix="ruvuvude 测试 #"))
        self.published = self.folder / "server/Android/catalog"
        self.packaged = self.folder / "app assets"
        self.data = self.folder / "data"
        self.journal = self.folder / "journal"
        self.requests = []
        self.interfere = None  # Called with the handler and the file's name. True if it has answered.
        self.closing = threading.Event()

        self.bundles = json.loads((SAMPLE / "manifest.json").read_text())["bundles"]
        for bundle in self.bundles:
            bundle["assets"] = {address: str(SAMPLE / file) for address, file in bundle["assets"].items()}
        shutil.copytree(SAMPLE / "server", self.folder / "server", ignore=self.earlier_builds)
        shutil.copytree(SAMPLE / "StreamingAssets", self.packaged)

        self.server = serve.Server(str(self.folder / "server"), Handler)
        self.server.site = self
        if tls:
            self.server.socket = tls.wrap_socket(self.server.socket, server_side=True)
        self.url = f"{'https' if tls else 'http'}://127.0.0.1:{self.server.server_port}"
        threading.Thread(target=self.server.serve_forever, args=(0.05,), daemon=True).start()

    @staticmethod
    def earlier_builds(_, names):
        current = (SAMPLE / "StreamingAssets" / CATALOG).read_text()
        return [name for name in names if name.endswith(".bundle") and name[-39:-7] not in current]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.closing.set()
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.folder)

    def put(self, address, content, bundle=None, labels=("common",)):
        """Replaces an asset for the next release, or adds one in a new bundle."""
        owner = next((entry for entry in self.bundles if address in entry["assets"]), None)
        if not owner:
            owner = {"name": bundle or address, "labels": labels, "assets": {}}
            self.bundles.append(owner)
        file = self.folder / address.replace("/", "_")
        file.write_bytes(content)
        owner["assets"][address] = file.name

    def publish(self, key=SAMPLE / "signing-key.pem", manifest=None, check=True):
        file = self.folder / "manifest.json"
        file.write_text(manifest or json.dumps({"bundles": self.bundles}))
        return run(BUILD / "bin/ruvuvude-publish", "--manifest", file, "--key", key, "--out", self.folder / "server",
                   check=check)

    def new_key(self):
        run("openssl", "genpkey", "-algorithm", "ed25519", "-out", self.folder / "other.pem", check=True)
        return self.folder / "other.pem"

    def certify(self):
        """A key and a certificate for a server on loopback."""
        key, certificate = self.folder / "tls.key", self.folder / "tls.crt"
        run("openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
            "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate, check=True)
        return key, certificate

    def publish_probe(self, *components):
        self.put(MODULE, (BUILD / "tests/libprobe.so").read_bytes())
        self.put(MANAGER, json.dumps({"name": "probe", "components": components}).encode())
        self.publish()

    def command(self, *flags):
        return [APP, "--config", SAMPLE / "app.toml", "--content-url", self.url, "--data-dir", self.data,
                "--streaming-assets", self.packaged, "--journal", self.journal, *flags]

    def boot(self, *flags, offline=False, prefix=(), **environment):
        self.requests.clear()
        self.journal.unlink(missing_ok=True)
        flags += ("--content-url", "http://127.0.0.1:1") if offline else ()
        ended = run(*prefix, *self.command("--headless", "--exit-after-boot", *flags), env=os.environ | environment)
        events = [call[1] for call in self.calls() if call[0] == "logKey" and call[1] != "T01"]
        return Boot(ended.returncode, ended.stdout, ended.stderr, events, sorted(self.requests))

    def calls(self):
        """The whole lines of the journal."""
        entries = map(json.loads, self.journal.read_text().split("\n")[:-1])
        return [(entry["method"], *entry["args"]) for entry in entries]

    def cached(self):
        return sorted(self.data.glob("content/bundles/*"))

    def drafts(self):
        return list(self.data.glob("content/drafts/*"))


class Running:
    """The app while it runs, for tests that act on it."""

    def __init__(self, command, **environment):
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8",
                                        errors="replace", env=os.environ | environment)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def wait_for(self, text):
        seen = ""
        while text not in seen:
            line = self.lines.get(timeout=PATIENCE)
            assert line, f"the app ended without showing {text!r}:\n{seen}"
            seen += line

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.reader.join()
        self.process.__exit__(None, None, None)


class Test(unittest.TestCase):
    def setUp(self):
        self.site = Site()
        self.addCleanup(self.site.__exit__)

    def assertPlays(self, boot, complaint=None):
        self.assertEqual(boot.code, 0, boot.errors)
        self.assertIn(TAKEN_OVER, boot.screen)
        if complaint:
            self.assertIn(complaint, boot.errors)
        else:
            self.assertNotIn("ruvuvude:", boot.errors)

    def assertFails(self, boot, reason):
        self.assertEqual(boot.code, 1, boot.errors)
        self.assertNotIn(TAKEN_OVER, boot.screen)
        self.assertIn(reason, boot.errors)
        self.assertIn("ruvuvude: the game did not start", boot.errors)

    def each(self, rows, check):
        """Calls check(site, *row) for each named row, on a site of its own and several at a time."""

        def check_row(row):
            with Site() as site:
                check(site, *row)

        with ThreadPoolExecutor(4) as pool:
            for name, result in [(name, pool.submit(check_row, row)) for name, row in rows.items()]:
                with self.subTest(name):
                    result.result()
