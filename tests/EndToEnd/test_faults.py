"""After each fault nothing unverified has run, the reason is on stderr, and the next healthy start plays."""

import os
import random
import shutil
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from harness import CATALOG, PATIENCE, Running, Test


def flip(body):
    """Changes a byte that only a hash or a signature would miss: a zip entry's time, or a label."""
    return body[:10] + b"\1" + body[11:] if body.startswith(b"PK") else body.replace(b"zdyexcel", b"zdyexcem")


def cut_off(handler, body):
    handler.close_connection = True
    handler.answer(body[:-1], headers={"Content-Length": len(body)})


def pour(handler, body):
    handler.answer(body, headers={})
    while True:
        handler.wfile.write(bytes(1 << 16))


def stall(handler, body):
    handler.answer(body[:100], headers={"Content-Length": len(body)})
    handler.server.site.closing.wait()


def drip(handler, start):
    handler.wfile.write(start)
    while not handler.server.site.closing.wait(0.1):
        handler.wfile.write(b"X: y\r\n")


def send_slowly(handler, body, piece):
    """Ten pieces a second."""
    handler.answer(headers={"Content-Length": len(body)})
    for start in range(0, len(body), piece):
        time.sleep(0.1)
        handler.wfile.write(body[start:start + piece])
    return True


def redirect_to_file(handler, _):
    file = Path(handler.translate_path(handler.path))
    handler.answer(status=302, headers={"Location": file.as_uri(), "Content-Length": 0})


# What the server does with a file, and the reason given when that is a bundle and when it is the catalog.
FAULTS = {
    "a flipped byte": (lambda handler, body: handler.answer(flip(body)), "SHA-256", "not signed"),
    "cut short": (lambda handler, body: handler.answer(body[:-1]), "shorter", "not signed"),
    "cut off": (cut_off, "1 bytes remaining", "1 bytes remaining"),
    "empty": (lambda handler, _: handler.answer(), "shorter", "not signed"),
    "a captive portal": (lambda handler, _: handler.answer(b"<html>\nLog in</html>"), "shorter", "not signed"),
    "an endless body": (pour, "longer", "larger"),
    "a stall": (stall, "stalled", "stalled"),
    "silence": (lambda handler, _: handler.server.site.closing.wait(), "stalled", "stalled"),
    "404": (lambda handler, body: handler.answer(body, 404), "error: 404", "error: 404"),
    "500": (lambda handler, body: handler.answer(body, 500), "error: 500", "error: 500"),
    "a redirect to a file": (redirect_to_file, '"file"', '"file"'),
}


def boot_through(site, fault, victim, reason):
    def interfere(handler, name):
        if name.startswith(victim):
            fault(handler, (site.published / name).read_bytes())
            return True

    site.interfere = interfere
    boot = site.boot("--stall-timeout", "1" if reason == "stalled" else str(PATIENCE))
    site.interfere = None
    return boot


class BadBundles(Test):
    def test_never_run_and_never_enter_the_cache(self):
        def check(site, fault, reason, _):
            boot = boot_through(site, fault, "code", reason)
            self.assertFails(boot, reason)
            self.assertEqual(boot.events.count("T013"), 5)
            self.assertEqual((len(site.cached()), site.drafts()), (3, []))
            self.assertPlays(site.boot())

        self.each(FAULTS, check)

    def test_a_dead_server_is_not_asked_for_every_one_of_them(self):
        for number in range(100):
            self.site.put(f"extra{number}", os.urandom(10))
        self.site.publish()
        self.site.interfere = lambda handler, name: name != CATALOG and handler.answer(status=503)
        boot = self.site.boot()
        self.assertFails(boot, "104 of 104 bundles missing")
        self.assertLess(len(boot.requests), 100)

    def test_a_run_of_them_does_not_keep_the_others_from_arriving(self):
        for number in range(8):
            self.site.put(f"bad{number}", os.urandom(10))
        self.site.bundles.reverse()
        self.site.publish()
        self.site.interfere = lambda handler, name: name.startswith("bad") and handler.answer(status=404)
        self.assertPlays(self.site.boot(), "8 of 8 bundles missing")


class BadCatalogs(Test):
    def check(self, site, fault, _, reason):
        site.put("art", b"first")
        site.publish()
        self.assertPlays(site.boot())
        cached = site.cached()

        site.put("art", b"second")
        site.publish()
        boot = boot_through(site, fault, CATALOG, reason)
        self.assertPlays(boot, reason)
        self.assertEqual((boot.requests, site.cached()), ([CATALOG], cached))
        self.assertPlays(site.boot())
        self.assertNotEqual(site.cached(), cached)

    def test_change_nothing_and_the_cached_game_starts(self):
        older = (self.site.published / CATALOG).read_bytes()
        self.site.publish(key=self.site.new_key())
        forged = (self.site.published / CATALOG).read_bytes()
        self.each(FAULTS | {
            "another key": (lambda handler, _: handler.answer(forged), None, "not signed"),
            "unsigned": (lambda handler, body: handler.answer(body.split(b"\n", 1)[1]), None, "not signed"),
            "an older one": (lambda handler, _: handler.answer(older), None, "older"),
            "headers that drip": (lambda handler, _: drip(handler, b"HTTP/1.1 200 OK\r\n"), None, "stalled"),
            "a body that drips after a good start": (
                lambda handler, _: drip(handler, b"HTTP/1.1 200 OK\r\n\r\n" + bytes(1 << 20)), None, "stalled"),
        }, self.check)

    def test_a_slow_line_is_not_taken_for_one(self):
        def check(site, victim, piece):
            site.put("art", b"x", labels=["common", "x" * 20_000])
            site.publish()
            site.interfere = lambda handler, name: (
                name.startswith(victim) and send_slowly(handler, (site.published / name).read_bytes(), piece))
            self.assertPlays(site.boot("--stall-timeout", "1"))

        self.each({"a catalog at 4 kB a second": (CATALOG, 400), "a bundle at any pace": ("art", 2)}, check)


class BadDevice(Test):
    def release(self, site, bundles=24):
        for number in range(bundles):
            site.put(f"extra{number}", os.urandom(1 << 18))
        site.publish()

    def test_being_killed_during_updates_piles_nothing_up(self):
        asked = threading.Event()

        def trickle(handler, name):
            asked.set()
            body = (self.site.published / name).read_bytes()
            handler.answer(body[:-1], headers={"Content-Length": len(body)})
            time.sleep(random.uniform(0, 0.04))
            return handler.wfile.write(body[-1:])

        self.site.interfere = trickle
        most_drafts = 0
        for _ in range(25):
            self.release(self.site)
            asked.clear()
            with Running(self.site.command("--headless")):
                self.assertTrue(asked.wait(PATIENCE))
                time.sleep(random.uniform(0, 0.15))
            most_drafts = max(most_drafts, len(self.site.drafts()))
            self.assertLessEqual(len(self.site.cached()), 28)
        self.assertIn(most_drafts, range(1, 9), "some kill fell into a download, and left no more than was under way")

        self.site.interfere = None
        self.assertPlays(self.site.boot())
        files = [path for path in self.site.data.rglob("*") if path.is_file()]
        self.assertEqual(len(files), 28 + 2, "one release, its catalog and the preferences")

    def test_every_file_in_the_data_folder_can_be_damaged(self):
        def check(site, damage):
            self.release(site, 1)
            self.assertPlays(site.boot())
            for file in [path for path in site.data.rglob("*") if path.is_file()]:
                file.write_bytes(damage(file.read_bytes()))
            boot = site.boot()
            self.assertPlays(boot, "is not used")
            self.assertIn("code", "".join(boot.requests))
            self.assertPlays(site.boot())

        self.each({
            "a flipped byte": (flip,),
            "torn": (lambda body: body[:len(body) // 2],),
            "zeroed": (lambda body: bytes(len(body)),),
            "emptied": (lambda _: b"",),
        }, check)

    def test_a_file_can_have_become_a_folder_and_a_folder_a_file(self):
        def check(site, pattern):
            self.release(site, 1)
            self.assertPlays(site.boot())
            (site.data / "content/catalog.signed.new").touch()
            for entry in list(site.data.glob(pattern)):
                if entry.is_dir():
                    shutil.rmtree(entry)
                    entry.touch()
                else:
                    entry.unlink()
                    (entry / "inside").mkdir(parents=True)
            self.release(site, 1)
            self.assertEqual(site.boot().code, 0)
            self.assertPlays(site.boot())

        self.each({pattern: (pattern,) for pattern in ("*", "content/*", "content/bundles/*")}, check)

    def test_a_linked_folder_serves_as_the_cache_and_loses_nothing_else(self):
        def check(site, name, leftover):
            linked = site.folder / "linked"
            others = ["notes", "1-2.txt", "2026-01", "2026-12/photo", "my.bundle", f"{'a' * 64}.txt", "sub/1-2"]
            for file in [linked / other for other in [*others, leftover]]:
                file.parent.mkdir(parents=True, exist_ok=True)
                file.touch()
            (site.data / "content").mkdir(parents=True)
            (site.data / "content" / name).symlink_to(linked)
            self.assertPlays(site.boot())
            self.assertPlays(site.boot(offline=True), "no catalog from")
            self.assertEqual([other for other in [*others, leftover] if (linked / other).exists()], others)

        self.each({"bundles": ("bundles", f"{'a' * 64}.bundle"), "drafts": ("drafts", "1234-5")}, check)

    def test_a_damaged_bundle_does_not_run_when_there_is_no_server_either(self):
        self.assertPlays(self.site.boot())
        code = max(self.site.cached(), key=lambda file: file.stat().st_size)
        code.write_bytes(flip(code.read_bytes()))
        self.assertFails(self.site.boot(offline=True), "the cached bundle code was dropped")

    def test_a_full_disk_is_named_as_the_reason(self):
        def check(site, room):
            self.release(site, 1)
            self.assertFails(site.boot(prefix=("prlimit", f"--fsize={room}")), "File too large")
            self.assertEqual(site.drafts(), [])
            self.assertPlays(site.boot())

        self.each({"no room at all": (0,), "none for the larger bundles": (10_000,)}, check)

    def test_two_processes_share_one_data_folder(self):
        self.release(self.site)
        asked, overtaken = threading.Event(), threading.Event()

        def hold_the_first_to_ask(_, name):
            if name.startswith("code") and not asked.is_set():
                asked.set()
                overtaken.wait(PATIENCE)

        self.site.interfere = hold_the_first_to_ask
        with ThreadPoolExecutor() as pool:
            first = pool.submit(self.site.boot, "--stall-timeout", str(PATIENCE))
            asked.wait(PATIENCE)
            second = self.site.boot()
            overtaken.set()
            self.assertPlays(second)
            self.assertPlays(first.result())

            self.release(self.site)
            for boot in [pool.submit(self.site.boot) for _ in range(3)]:
                self.assertPlays(boot.result())

    def test_a_process_that_was_overtaken_does_not_undo_the_later_release(self):
        def check(site, releases_before):
            asked, overtaken = threading.Event(), threading.Event()

            def answer_late(handler, name):
                body = (site.published / name).read_bytes()
                site.interfere = None
                asked.set()
                overtaken.wait(PATIENCE)
                return handler.answer(body)

            for _ in range(releases_before):
                self.release(site, 1)
            site.interfere = answer_late
            with ThreadPoolExecutor() as pool:
                slow = pool.submit(site.boot, "--stall-timeout", str(PATIENCE))
                asked.wait(PATIENCE)
                self.release(site, 1)
                site.boot()
                overtaken.set()
                self.assertPlays(slow.result(), "older")
            self.assertEqual(site.boot().requests, [CATALOG])

        self.each({"it is told of no change": (0,), "it is told of an earlier release": (1,)}, check)
