#!/usr/bin/env bash
# The desktop entry and the AppStream metadata carry their names and descriptions in
# Chinese too, so that a Chinese desktop's menu and software centre show them so:
# check-chinese-names.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
entry=${1:?desktop entry}
metainfo=${2:?AppStream metadata}
status=0
for key in Name GenericName Comment; do
    grep -q "^${key}\[zh_CN\]=." "$entry" || { echo "$entry: no ${key}[zh_CN]"; status=1; }
done
for tag in name summary developer_name p li; do
    grep -q "<$tag xml:lang=\"zh-CN\">" "$metainfo" || { echo "$metainfo: no <$tag xml:lang=\"zh-CN\">"; status=1; }
done
exit $status
