#!/usr/bin/env python3
"""Lays the page beside the linked game in the site folder: index.html, boot.js, the manifest,
the icons, and the service worker with the list of every file and a cache name made from their
contents, so each build's cache is its own.

    lay-out-site.py WEB_SOURCES ICONS SITE STORE_PAGE
"""
import hashlib
import json
import pathlib
import shutil
import sys


def main():
    web, icons, site, store_page = (pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]),
                                    pathlib.Path(sys.argv[3]), sys.argv[4])
    (site / "icons").mkdir(parents=True, exist_ok=True)
    shutil.copyfile(icons / "any/192x192/apps/palomir.png", site / "icons/icon-192.png")
    shutil.copyfile(icons / "any/512x512/apps/palomir.png", site / "icons/icon-512.png")
    shutil.copyfile(icons / "maskable/512x512/apps/palomir.png", site / "icons/maskable-512.png")
    for name in ("boot.js", "manifest.webmanifest"):
        shutil.copyfile(web / name, site / name)
    page = (web / "index.html").read_text(encoding="utf-8")
    (site / "index.html").write_text(page.replace("@STORE_PAGE@", store_page), encoding="utf-8")

    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (web / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
