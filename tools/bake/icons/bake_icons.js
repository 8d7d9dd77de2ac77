// Writes the outline of every glyph that the game names ("@broadsword:steel") to OUTPUT/<glyph>.path.
// Usage: node bake_icons.js ICON_SET.json OUTPUT FOLDER...
'use strict';

const fs = require('fs');
const path = require('path');

const [iconSetFile, outputFolder, ...searchedFolders] = process.argv.slice(2);
const searchedFiles = /\.(toml|xml|cpp|h)$/;

function collectNames(folder, names) {
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      collectNames(file, names);
    } else if (searchedFiles.test(entry.name)) {
      for (const match of fs.readFileSync(file, 'utf8').matchAll(/@([a-z0-9-]+)/g)) names.add(match[1]);
    }
  }
}

const outputFile = (name) => path.join(outputFolder, `${name}.path`);

const names = new Set();
for (const folder of searchedFolders) collectNames(folder, names);
const wanted = [...names].filter((name) => !fs.existsSync(outputFile(name)));

if (wanted.length > 0) {
  const {icons, aliases} = JSON.parse(fs.readFileSync(iconSetFile, 'utf8'));
  fs.mkdirSync(outputFolder, {recursive: true});
  for (const name of wanted) {
    // A name that is no glyph is left to the content check, which knows the file and line it stands on.
    const outline = icons[aliases[name]?.parent ?? name]?.body?.match(/ d="([^"]+)"/);
    if (!outline) continue;
    fs.writeFileSync(`${outputFile(name)}.new`, outline[1]);
    fs.renameSync(`${outputFile(name)}.new`, outputFile(name));
  }
}
