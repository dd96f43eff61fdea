import json
import os
import shutil

from harness import CATALOG, SAMPLE, Test, run


class Publishing(Test):
    def files(self):
        return {path.name: path.read_bytes() for path in self.site.published.iterdir()}

    def serial(self):
        return json.loads(self.files()[CATALOG].split(b"\n")[1])["serial"]

    def test_equal_input_gives_equal_bundles_under_a_rising_serial(self):
        before, serial = self.files(), self.serial()
        shutil.rmtree(self.site.published)
        self.site.publish()
        self.assertGreater(self.serial(), serial)
        self.assertEqual(self.files() | {CATALOG: b""}, before | {CATALOG: b""})

    def test_the_serial_rises_even_when_the_clock_is_behind(self):
        body = self.site.folder / "body"
        body.write_text(json.dumps({"format": 1, "serial": 2**52, "bundles": []}))
        run("openssl", "pkeyutl", "-sign", "-rawin", "-inkey", SAMPLE / "signing-key.pem", "-in", body, "-out",
            self.site.folder / "signature", check=True)
        signature = (self.site.folder / "signature").read_bytes().hex()
        (self.site.published / CATALOG).write_text(signature + os.linesep + body.read_text())
        self.site.publish()
        self.assertEqual(self.serial(), 2**52 + 1)

    def test_a_change_of_key_goes_through_with_a_warning(self):
        key = self.site.new_key()
        self.assertRegex(self.site.publish(key).stderr, "^ruvuvude-publish: warning: .*another key.*\n$")
        self.assertEqual(self.site.publish(key).stderr, "")
        shutil.rmtree(self.site.published)
        self.assertEqual(self.site.publish().stderr, "")

    def test_a_bad_manifest_or_key_is_a_clear_error_and_changes_nothing(self):
        def manifest(*bundles):
            return '{"bundles": [%s]}' % ",".join('{"name": "%s", "assets": {%s}}' % bundle for bundle in bundles)

        good = '"x": "manifest.json"'
        before = self.files()
        for reason, arguments in [
            ("absent of y is missing", {"manifest": manifest(("a", good), ("b", '"y": "absent"'))}),
            ("x is given twice", {"manifest": manifest(("a", good), ("b", good))}),
            ("x is given twice", {"manifest": manifest(("a", f"{good}, {good}"))}),
            ("not a plain relative path", {"manifest": manifest(("../a", good))}),
            ("has no assets", {"manifest": manifest(("a", ""))}),
            ("has no bundles", {"manifest": manifest()}),
            ("unknown key label", {"manifest": manifest(("a", good)).replace('"name"', '"label": [], "name"')}),
            ("parse error", {"manifest": "{"}),
            ("no Ed25519 private key", {"key": SAMPLE / "public-key.pem"}),
        ]:
            with self.subTest(arguments):
                ended = self.site.publish(check=False, **arguments)
                self.assertEqual(ended.returncode, 1)
                self.assertRegex(ended.stderr, f"^ruvuvude-publish: .*{reason}.*\n$")
                self.assertEqual(self.files(), before)
