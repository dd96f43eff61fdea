import json
import os
import re
import shutil
import signal
import ssl
import threading

from harness import APP, CATALOG, MANAGER, MODULE, PATIENCE, SAMPLE, Running, Site, Test, run


def names(requests):
    return [request.rsplit("_", 1)[0] for request in requests]


class Starts(Test):
    def test_the_first_downloads_the_second_asks_once_and_the_third_needs_no_server(self):
        first = self.site.boot(LC_ALL="C")
        self.assertPlays(first)
        self.assertEqual(first.events, ["T011", "T01_START", "T011E", "T012", "T012_LOADING"])
        self.assertEqual(names(first.requests), [CATALOG, "code", "meta", "scenery", "start"])
        self.assertEqual(re.findall(r"\[status] (.*)", first.screen),
                         ["CHECK FOR UPDATES", "UPDATE COMPLETED!", "Enter the game", "UPDATING...."])
        self.assertRegex(first.screen, r"(?s)\[version] [\d.]+:[1-9].*\[info] 100%")
        self.assertIn(("logKey", "T01"), self.site.calls())

        second = self.site.boot()
        self.assertPlays(second)
        self.assertEqual(second.events, ["T011", "T01_START", "T012", "T012_LOADING"])
        self.assertEqual(second.requests, [CATALOG])
        self.assertPlays(self.site.boot(offline=True), "no catalog from")

    def test_an_update_fetches_only_what_changed_and_the_cache_holds_one_release(self):
        self.site.put("lazy", b"never asked for", labels=["other"])
        self.assertPlays(self.site.boot())
        for release in "123":
            module = (SAMPLE / "libgame.so").read_bytes()
            self.site.put(MODULE, module.replace(b"INIT_LOADPRO", b"INIT_LOADPR" + release.encode()))
            self.site.put("art", release.encode(), bundle="sub/art")
            self.site.publish()
            boot = self.site.boot()
            self.assertPlays(boot)
            self.assertNotIn("100%", boot.screen, "the new module has run")
            self.assertEqual(names(boot.requests), [CATALOG, "code", "sub/art"])
            self.assertEqual(len(self.site.cached()), 5)
        self.assertNotIn("100%", self.site.boot(offline=True).screen, "the accepted catalog outranks the packaged one")

        self.site.put(MODULE, (SAMPLE / "libgame.so").read_bytes())
        self.site.publish()
        shutil.copy(self.site.published / CATALOG, self.site.packaged)
        self.site.interfere = lambda handler, name: name == CATALOG and handler.answer(status=500)
        self.assertIn("100%", self.site.boot().screen, "and that of a newer app outranks the accepted one")

    def test_two_failures_cost_only_the_bundle_that_failed(self):
        for number in range(20):
            self.site.put(f"extra{number}", os.urandom(100))
        self.site.publish()
        self.site.interfere = lambda handler, name: (
            name.startswith("code") and self.site.requests.count(name) <= 2 and handler.answer(status=503))
        boot = self.site.boot()
        self.assertPlays(boot, "503")
        self.assertEqual(boot.events, ["T011", "T01_START", "T013", "T013", "T011E", "T012", "T012_LOADING"])
        self.assertEqual(len(boot.requests), 1 + 24 + 2)

    def test_without_a_server_the_first_reaches_the_pop_up(self):
        boot = self.site.boot(offline=True)
        self.assertFails(boot, "connect")
        self.assertIn("Version update failed. Please check the network settings.", boot.screen)
        self.assertEqual(boot.events, ["T011", "T01_START", *["T013"] * 5, "T012", "T012_LOADING"])

    def test_packaged_copies_are_used_but_not_trusted(self):
        copies = shutil.copytree(self.site.published, self.site.packaged / "LocalBundles")
        boot = self.site.boot(offline=True)
        self.assertPlays(boot, "no catalog from")
        self.assertIn("Load resources locally", boot.screen)

        shutil.rmtree(self.site.data)
        code = next(copies.glob("code_*"))
        code.write_bytes(code.read_bytes().replace(b"PK\3\4\x14", b"PK\3\4\x15", 1))
        boot = self.site.boot()
        self.assertPlays(boot, "SHA-256")
        self.assertEqual(names(boot.requests), [CATALOG, "code"])

    def test_bundles_come_several_at_a_time_and_progress_follows_their_bytes(self):
        self.site.put("large", os.urandom(3 << 20))
        self.site.publish()
        together, seen = threading.Barrier(5, timeout=PATIENCE), threading.Event()

        def hold_the_last_third(handler, name):
            if name == CATALOG:
                return False
            together.wait()
            if not name.startswith("large"):
                return False
            body = (self.site.published / name).read_bytes()
            handler.answer(body[:2 << 20], headers={"Content-Length": len(body)})
            seen.wait(PATIENCE)
            return handler.wfile.write(body[2 << 20:])

        self.site.interfere = hold_the_last_third
        with Running(self.site.command("--headless", "--exit-after-boot")) as app:
            app.wait_for("[info] 2.")
            seen.set()
            self.assertEqual(app.process.wait(PATIENCE), 0)

    def test_https_needs_a_certificate_that_is_trusted(self):
        key, certificate = self.site.certify()
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(certificate, key)
        with Site(tls) as site:
            self.assertPlays(site.boot(SSL_CERT_FILE=str(certificate)))
            boot = site.boot()
            self.assertPlays(boot, "certificate")
            self.assertEqual(boot.requests, [])

    def test_a_redirect_to_another_web_address_is_followed(self):
        self.site.interfere = lambda handler, name: "?" not in name and handler.answer(
            status=302, headers={"Location": f"{self.site.url}{handler.path}?moved", "Content-Length": 0})
        self.assertPlays(self.site.boot())


class Games(Test):
    def test_a_restart_ends_this_process_and_boots_another(self):
        self.site.publish_probe("Probe.Restarter")
        boot = self.site.boot()
        self.assertEqual(len(set(re.findall(r"running as (\d+)", boot.screen))), 2, boot.errors)
        self.assertNotIn("outlived", boot.screen)
        self.assertEqual(boot.events.count("T012_LOADING"), 2)

    def test_the_store_page_opens_through_the_system(self):
        opener = self.site.folder / "xdg-open"
        opener.write_text('#!/bin/sh\necho "opened $1"\n')
        opener.chmod(0o755)
        self.site.publish_probe("Probe.StoreVisitor")
        boot = self.site.boot("--store-url", "https://shop.example/", PATH=str(self.site.folder))
        self.assertIn("opened https://shop.example/store/apps/details?id=com.quorvane.idle.ruvuvude.gp\n", boot.screen)

    def test_a_transform_that_the_template_names_is_the_objects_only_one(self):
        self.site.publish_probe("Probe.TransformCounter", "Engine.RectTransform")
        boot = self.site.boot()
        self.assertEqual(boot.code, 0, boot.errors)
        self.assertIn("transforms: 1, a rectangle: 1", boot.screen)

    def test_one_that_keeps_the_boot_keeps_the_pause_reports(self):
        self.site.publish_probe("Probe.BootKeeper")
        self.site.boot()
        self.assertIn(("onAppPause",), self.site.calls())

    def test_many_events_leave_the_memory_small_and_a_large_message_passes(self):
        self.site.publish_probe("Probe.Chatterbox")
        # The sanitizer would hold back what is freed.
        boot = self.site.boot(ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=0")
        self.assertEqual(boot.code, 0, boot.errors)
        before, after = map(int, re.findall(r"VmRSS:\s*(\d+) kB", boot.screen))
        self.assertLess(after - before, 32 << 10)

    def test_one_that_cannot_start_is_exit_1_with_the_reason(self):
        def replace(address, content):
            return lambda site: (site.put(address, content), site.publish())

        def check(site, publish, reason):
            publish(site)
            self.assertFails(site.boot(), reason)

        self.each({
            "no module": (replace(MODULE, b"text"), "no shared object"),
            "no template": (replace(MANAGER, b"{}"), "no object template"),
            "no code bundle": (lambda site: (site.bundles.pop(0), site.publish()), "not in the catalog"),
            "unknown type": (lambda site: site.publish_probe("Probe.Unknown"), "component type Probe.Unknown"),
            "two transforms": (lambda site: site.publish_probe(*["Engine.RectTransform"] * 2), "only one transform"),
            "wake-up fails": (lambda site: site.publish_probe("Probe.FailsToWake"), "from the future"),
            "start fails": (lambda site: site.publish_probe("Probe.FailsToStart"), "first level is missing"),
            "constructor fails": (lambda site: site.publish_probe("Probe.FailsToExist"), "unknown type"),
            "gone at once": (lambda site: site.publish_probe("Probe.LeavesWithTheScene"), "before its first frame"),
        }, check)

    def test_an_asset_outside_the_boots_labels_is_fetched_when_it_is_loaded(self):
        self.site.bundles[0]["labels"] = []
        self.site.publish()
        boot = self.site.boot()
        self.assertPlays(boot)
        self.assertEqual(names(self.site.requests)[-1], "code")

    def test_ctrl_c_in_the_middle_of_a_download_leaves_nothing_behind(self):
        self.site.interfere = lambda _, name: name != CATALOG and self.site.closing.wait()
        with Running(self.site.command("--headless")) as app:
            app.wait_for("[info] 0.00B/")
            self.assertEqual(len(self.site.drafts()), 4)
            app.process.send_signal(signal.SIGINT)
            self.assertEqual(app.process.wait(PATIENCE), 0)
        self.assertEqual(self.site.drafts(), [])


class Settings(Test):
    def test_a_bad_one_is_exit_2_with_one_line_that_names_it(self):
        def config(text):
            file = self.site.folder / f"{hash(text)}.toml"
            file.write_text(text)
            return [APP, "--config", file]

        site, absent = self.site, self.site.folder / "absent/x"
        for name, command in [
            ("--no-such", [APP, "--no-such"]),
            ("--content-url", [APP]),
            ("--config", [APP, "--config", absent]),
            ("no-such", config("no-such = 1")),
            ("stall-timeout", config("stall-timeout = 0")),
            ("data-dir", config("data-dir")),
            ("data-dir", config("data-dir = my folder")),
            ("--stall-timeout", site.command("--stall-timeout", "nan")),
            ("--stall-timeout", site.command("--stall-timeout")),
            ("--content-url", site.command("--content-url", "file:///etc")),
            ("--content-url", site.command("--content-url", "http://127.0.0.1:99999")),
            ("--content-url", site.command("--content-url", "http://me:secret@127.0.0.1:1")),
            ("--content-url", site.command("--content-url", "http://secret@127.0.0.1:1")),
            ("--content-url", config('content-url = "http://:secret@127.0.0.1:1"')),
            ("--store-url", site.command("--store-url", "https://me:secret@shop.example")),
            ("--public-key", site.command("--public-key", SAMPLE / "app.toml")),
            ("--streaming-assets", site.command("--streaming-assets", absent)),
            ("--data-dir", site.command("--data-dir", SAMPLE / "app.toml")),
            ("--data-dir", site.command("--data-dir", SAMPLE / "app.toml/data")),
            ("--journal", site.command("--journal", absent)),
        ]:
            with self.subTest(command[-2:]):
                ended = run(*command)
                self.assertEqual(ended.returncode, 2)
                self.assertRegex(ended.stderr, f"^ruvuvude: .*{name}.*\n$")
                self.assertNotIn("secret", ended.stderr)

    def test_they_come_from_the_file_unless_a_flag_gives_them(self):
        file = self.site.folder / "app.toml"
        file.write_text(f"""
            content-url = "{self.site.url}"  # A comment.
            public-key = "{SAMPLE}/public-key.pem"
            streaming-assets = "{self.site.packaged}"
            journal = "{self.site.journal}"
            product-id = 111
            channel-id = "222"
            headless = true
            """)
        ended = run(APP, "--config", file, "--channel-id", "333", "--exit-after-boot",
                    env=os.environ | {"XDG_DATA_HOME": str(self.site.folder)})
        self.assertEqual(ended.returncode, 0, ended.stderr)
        self.assertEqual(self.site.calls()[1][3:5], ("111", "333"))
        preferences = json.loads((self.site.folder / "ruvuvude/preferences.json").read_text())
        self.assertEqual(preferences["BootUrlPrefix"], self.site.url + "/Android/catalog")
