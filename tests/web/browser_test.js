// Plays the web build in Debian's Chromium on a phone-sized touch screen, reading the game's
// trace lines from the console (index.html?trace=1):
//   node tests/web/browser_test.js [BUILD_DIR] [SCREENSHOT.png]   (default build-web/)
// the intro to level 1, level 1 solved with touch taps, the win panel, "MaxLevel" in local
// storage after next level, a reload that resumes at level 2, level 4 won by a two-finger spread,
// a motion event read by the game, a screenshot that is not blank, a page without local storage.
// Prints the page weight, the time to level 1's first frame and frame times ("web-metrics:").
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');

const BUILD = path.resolve(process.argv[2] || 'build-web');
const SHOT = path.resolve(process.argv[3] || path.join(BUILD, 'screenshot.png'));
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PHONE = {
  viewport: {width: 412, height: 915},
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
  locale: 'en-US',
};

function fail(message) {
  throw new Error(message);
}

// --- a static server that compresses as a web server would, counting what it sends ---
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
};
function serve(dir) {
  const sent = {};
  const gz = {};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(req.url.split('?')[0]).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                     'Cache-Control': 'no-cache'};
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      gz[file] = gz[file] || zlib.gzipSync(body, {level: 9});
      body = gz[file];
      headers['Content-Encoding'] = 'gzip';
    }
    sent[name] = (sent[name] || 0) + body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({server, sent, port: server.address().port}));
  });
}

// --- a page with its trace ---
class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.events = [];
    this.warnings = [];
    this.errors = [];
    page.on('console', (m) => {
      const text = m.text();
      if (text.startsWith('{"f":')) {
        try {
          this.events.push(JSON.parse(text));
        } catch (e) {
          this.errors.push('unreadable trace line ' + text);
        }
      } else if (m.type() === 'warning' && text.startsWith('trickery:')) {
        this.warnings.push(text);
      } else if (m.type() === 'error' && !/favicon|Failed to load resource/.test(text)) {
        this.errors.push(text);
      }
    });
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  static async open(browser, url, init, prepare, device = PHONE) {
    const context = await browser.newContext(device);
    const page = await context.newPage();
    if (init) await page.addInitScript(init);
    if (prepare) await prepare(page);
    const cdp = await context.newCDPSession(page);
    const game = new Game(page, cdp);
    game.context = context;
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.trickery, null, {timeout: 30000});
    return game;
  }

  mark() {
    return this.events.length;
  }

  // The first trace event since `from` that matches, waiting up to `seconds`.
  async event(match, seconds, from = 0, what = JSON.stringify(match)) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      for (let i = from; i < this.events.length; ++i) {
        const e = this.events[i];
        if (Object.keys(match).every((k) => e[k] === match[k])) return e;
      }
      if (Date.now() > deadline) fail('no trace event ' + what + ' within ' + seconds + ' s');
      await this.page.waitForTimeout(50);
    }
  }
  active(name, value, seconds, from = 0) {
    return this.event({ev: 'active', obj: name, value}, seconds, from);
  }
  scene(index, seconds, from = 0) {
    return this.event({ev: 'scene', index}, seconds, from);
  }

  // Where an active object's centre is on the page (CSS pixels), or null.
  centre(name) {
    return this.page.evaluate((n) => Module.trickery.centre(n), name);
  }

  // Real touch events through the browser's input pipeline.
  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p, i) => ({x: p[0], y: p[1], id: p[2] === undefined ? i : p[2],
                                         radiusX: 8, radiusY: 8, force: 1})),
    });
  }
  async tap(p) {
    await this.touch('touchStart', [p]);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', []);
    await this.page.waitForTimeout(60);
  }
  async tapObject(name) {
    const p = await this.centre(name);
    if (!p) fail(name + ' is not on screen');
    await this.tap(p);
  }
  // A page point from a logical screen point (1080 x 1920).
  page_(x, y) {
    return this.page.evaluate(([lx, ly]) => {
      const c = document.getElementById('canvas').getBoundingClientRect();
      const dpr = window.devicePixelRatio, s = Math.min(c.width * dpr / 1080, c.height * dpr / 1920);
      const ox = Math.floor((c.width * dpr - 1080 * s) / 2), oy = Math.floor((c.height * dpr - 1920 * s) / 2);
      return [c.left + (ox + lx * s) / dpr, c.top + (oy + ly * s) / dpr];
    }, [x, y]);
  }
  storage(key) {
    return this.page.evaluate((k) => window.localStorage.getItem(k), key);
  }
  async close() {
    await this.context.close();
  }
}

// --- a PNG read back, to tell a picture from a blank page ---
function pngPixels(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) fail('screenshot is not a PNG');
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) fail('unexpected PNG format');
      channels = {2: 3, 6: 4}[data[9]] || fail('unexpected PNG colour type ' + data[9]);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let v = src[x];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = v & 255;
    }
  }
  return {width, height, channels, data: out};
}
function checkNotBlank(file) {
  const img = pngPixels(fs.readFileSync(file));
  const colours = new Set();
  let changes = 0;
  for (let i = 0; i < img.data.length; i += img.channels * 7) {
    const c = (img.data[i] << 16) | (img.data[i + 1] << 8) | img.data[i + 2];
    if (colours.size < 5000) colours.add(c);
    if (i > 0 && Math.abs(img.data[i] - img.data[i - img.channels * 7]) > 24) ++changes;
  }
  if (colours.size < 200 || changes < 500)
    fail(`screenshot ${file} looks blank (${colours.size} colours, ${changes} edges)`);
  return `${img.width}x${img.height}, ${colours.size >= 5000 ? '5000+' : colours.size} colours`;
}

function step(text) {
  console.log('web-test: ' + text);
}

async function solveLevel1(game, tap = (p) => game.tap(p)) {
  // Six midges flying about; a tap catches the one on top, so tap whichever is still flying.
  const from = game.mark();
  const caught = new Set();
  const deadline = Date.now() + 40000;
  while (caught.size < 6) {
    if (Date.now() > deadline) fail('level 1: caught only ' + caught.size + ' midges');
    let target = null;
    for (let n = 1; n <= 6 && !target; ++n) {
      if (caught.has(n)) continue;
      const p = await game.centre('Midge' + n);
      if (p) target = p;
      else caught.add(n);
    }
    if (!target) break;
    await tap(target);
    await game.page.waitForTimeout(700);
    for (let i = from; i < game.events.length; ++i) {
      const e = game.events[i];
      const m = e.ev === 'active' && e.value === false && /^Midge([1-6])$/.exec(e.obj);
      if (m) caught.add(Number(m[1]));
    }
  }
  await game.active('OK', true, 5, from);
  await game.active('WinPanel', true, 6, from);
  await game.active('GamePanel', false, 6, from);
}

// The win panel's buttons slide in; tap the next-level one once it stands still.
async function nextLevel(game) {
  const deadline = Date.now() + 6000;
  let last = null;
  while (Date.now() < deadline) {
    let p = null;
    for (const name of ['NextLevel1', 'NextLevel2']) p = p || (await game.centre(name));
    if (p && last && Math.hypot(p[0] - last[0], p[1] - last[1]) < 0.5) return game.tap(p);
    last = p;
    await game.page.waitForTimeout(250);
  }
  fail('the win panel shows no next-level button');
}
async function dump(game) {
  console.log(game.events.slice(-25).map((e) => JSON.stringify(e)).join('\n'));
}

async function main() {
  if (!fs.existsSync(path.join(BUILD, 'index.html'))) fail('no ' + BUILD + '/index.html');
  const {server, sent, port} = await serve(BUILD);
  const base = `http://127.0.0.1:${port}/index.html`;
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=user-gesture-required'],
  });
  const metrics = {};
  try {
    // 1. A first visit: the title card, then level 1.
    let game = await Game.open(browser, base + '?trace=1');
    await game.scene(0, 20);
    await game.active('Title', true, 5).catch(() => null);
    if (await game.page.evaluate(() => Module.trickery.unlocked()))
      fail('the sound counts as unlocked before the first touch');
    await game.scene(1, 12);
    const canvas = await game.page.evaluate(() => [document.getElementById('canvas').width,
                                                   document.getElementById('canvas').height]);
    if (canvas[0] !== Math.round(412 * 2.625) || canvas[1] !== Math.round(915 * 2.625))
      fail('the canvas is ' + canvas.join('x') + ' pixels, not the screen\'s device pixels');
    for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
      if (!sent[f]) fail('the page did not load ' + f);
    }
    metrics.weight = Object.values(sent).reduce((a, b) => a + b, 0);
    step('intro -> level 1');

    // 2. Level 1 by touch taps, the win panel, next level.
    await game.page.waitForTimeout(800);
    await solveLevel1(game);
    step('level 1 solved with taps; win panel shown, game panel hidden');
    const audio = await game.page.evaluate(() => Module.trickery.audio());
    if (audio !== 'running' || !(await game.page.evaluate(() => Module.trickery.unlocked())))
      fail('the sound is ' + audio + ' after the first touches');
    let from = game.mark();
    await nextLevel(game);
    await game.scene(2, 5, from).catch(async (e) => { await dump(game); throw e; });
    if (await game.storage('MaxLevel') !== '1') fail('MaxLevel in local storage is ' + await game.storage('MaxLevel'));
    step('next level -> level 2; local storage MaxLevel = 1');

    // 3. Closing and opening the page again resumes after the highest level.
    game.events = [];
    await game.page.reload();
    await game.page.waitForFunction(() => window.Module && Module.trickery, null, {timeout: 30000});
    await game.scene(0, 20);
    const title = game.events.findIndex((e) => e.ev === 'scene' && e.index === 0);
    const resumed = await game.event({ev: 'scene'}, 12, title + 1, 'scene after the title');
    if (resumed.index !== 2) fail('after a reload the game went to scene ' + resumed.index + ', not 2');
    step('reload resumes at level 2');

    // 4. A motion event reaches the game: the phone held upright reads (0, -1, 0) in g.
    await game.page.evaluate(() => {
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: {x: 4.903325, y: 8.4926, z: 0}, interval: 16}));
    });
    await game.page.waitForTimeout(200);
    const a = await game.page.evaluate(() => Module.trickery.acceleration());
    if (Math.abs(a[0] + 0.5) > 0.01 || Math.abs(a[1] + 0.866) > 0.01 || Math.abs(a[2]) > 0.01)
      fail('the game reads the motion event as ' + JSON.stringify(a));
    step('motion event read by the game as ' + a.map((v) => v.toFixed(3)).join(', ') + ' g');

    // Level 21 (as a player who has solved twenty): a shake of the phone breaks the plates.
    await game.page.evaluate(() => window.localStorage.setItem('MaxLevel', '20'));
    game.events = [];
    await game.page.goto(base + '?trace=1&level=21');
    await game.page.waitForFunction(() => window.Module && Module.trickery, null, {timeout: 30000});
    await game.scene(21, 20);
    const motion = (x, y, z) => game.page.evaluate(([ax, ay, az]) => window.dispatchEvent(
        new DeviceMotionEvent('devicemotion', {accelerationIncludingGravity: {x: ax, y: ay, z: az}})),
        [x, y, z]);
    await motion(0, 9.81, 0);
    await game.page.waitForTimeout(300);
    from = game.mark();
    await motion(-4 * 9.81, 9.81, 0);  // a jolt of 4 g to the right
    await game.page.waitForTimeout(100);
    await motion(0, 9.81, 0);
    const shake = game.events.slice(from);
    await game.event({ev: 'log'}, 3, from, 'shake log line');
    if (!game.events.slice(from).some((e) => e.ev === 'log' && /Shake event detected/.test(e.message)))
      fail('the shake was not detected: ' + JSON.stringify(shake));
    await game.active('Shards', true, 3, from);
    await game.active('WinPanel', true, 6, from);
    step('level 21 won by shaking the phone (devicemotion)');

    // Level 46: the sum typed into the answer field, through the page's own text field (what
    // opens a phone's keyboard).
    await game.page.evaluate(() => window.localStorage.setItem('MaxLevel', '45'));
    game.events = [];
    await game.page.goto(base + '?trace=1&level=46');
    await game.page.waitForFunction(() => window.Module && Module.trickery, null, {timeout: 30000});
    await game.scene(46, 20);
    await game.page.waitForTimeout(300);
    from = game.mark();
    await game.tapObject('inpF');
    await game.page.waitForTimeout(300);
    if (await game.page.evaluate(() => document.activeElement && document.activeElement.tagName) !== 'INPUT')
      fail('a tap on the answer field does not focus a text field of the page');
    await game.page.keyboard.type('14');
    await game.page.keyboard.press('Backspace');
    await game.page.keyboard.type('3');
    await game.page.waitForTimeout(200);
    await game.tapObject('End');
    await game.active('WinPanel', true, 6, from);
    step('level 46 won by typing 13 into the answer field');

    // 5. Level 4 (as a player who has solved three): one finger anywhere, the second on the
    // balloon, spread them.
    await game.page.evaluate(() => window.localStorage.setItem('MaxLevel', '3'));
    game.events = [];
    await game.page.goto(base + '?trace=1&level=4');
    await game.page.waitForFunction(() => window.Module && Module.trickery, null, {timeout: 30000});
    await game.scene(4, 20);
    await game.page.waitForTimeout(600);
    from = game.mark();
    const balloon = await game.centre('Balloon');
    if (!balloon) fail('level 4 shows no balloon');
    const p0 = await game.page_(300, 700);
    const p1 = balloon;
    await game.touch('touchStart', [[...p0, 1]]);
    await game.page.waitForTimeout(80);
    await game.touch('touchStart', [[...p0, 1], [...p1, 2]]);
    await game.page.waitForTimeout(80);
    const q0 = await game.page_(260, 640);
    const scale = (q0[1] - p0[1]) / -60;
    for (let t = 1; t <= 6; ++t) {
      const k = t / 6;
      await game.touch('touchMove', [[p0[0] + (q0[0] - p0[0]) * k, p0[1] + (q0[1] - p0[1]) * k, 1],
                                     [p1[0] + 60 * scale * k, p1[1] + 110 * scale * k, 2]]);
      await game.page.waitForTimeout(40);
    }
    await game.touch('touchEnd', []);
    await game.active('BigBalloon', true, 3, from);
    await game.active('WinPanel', true, 8, from);
    await game.active('GamePanel', false, 8, from);
    step('level 4 won with a two-finger spread');
    from = game.mark();
    await nextLevel(game);
    await game.scene(5, 5, from);
    if (await game.storage('MaxLevel') !== '4') fail('MaxLevel after level 4 is ' + await game.storage('MaxLevel'));
    step('next level -> level 5; local storage MaxLevel = 4');

    // 6. A screenshot of level 5 that shows a picture.
    await game.page.waitForTimeout(1200);
    await game.page.screenshot({path: SHOT});
    step('screenshot ' + SHOT + ': ' + checkNotBlank(SHOT));
    if (game.errors.length) fail('page errors: ' + game.errors.join('; '));

    // Held sideways: the "turn your phone" card covers the game.
    await game.page.setViewportSize({width: 915, height: 412});
    await game.page.waitForTimeout(400);
    if (!(await game.page.evaluate(() => Module.trickery.landscape()))) fail('no card in landscape');
    const card = pngPixels(await game.page.screenshot({clip: {x: 5, y: 5, width: 2, height: 2}}));
    if (Math.abs(card.data[0] - 0x1d) > 3 || Math.abs(card.data[2] - 0x3a) > 3)
      fail('landscape does not show the card');
    await game.page.setViewportSize(PHONE.viewport);
    await game.page.waitForTimeout(300);
    if (await game.page.evaluate(() => Module.trickery.landscape())) fail('the card stays in portrait');
    step('landscape shows the "turn your phone" card, portrait the game again');
    await game.close();

    // A broken picture shows as a magenta box, with one console message.
    game = await Game.open(browser, base + '?trace=1&level=1', null, async (page) => {
      const js = fs.readFileSync(path.join(BUILD, 'index.js'), 'latin1');
      const m = /"filename":"\/assets\/art\/levels\/level01_background\.svg","start":(\d+),"end":(\d+)/.exec(js);
      if (!m) fail('index.js does not list level01_background.svg');
      await page.route('**/index.data', async (route) => {
        const response = await route.fetch();
        const body = Buffer.from(await response.body());
        body.fill(0x20, Number(m[1]), Number(m[2]));
        await route.fulfill({response, body, headers: {'content-type': 'application/octet-stream'}});
      });
    });
    await game.scene(1, 20);
    await game.page.waitForTimeout(800);
    const wall = await game.page_(60, 1000);
    const px = pngPixels(await game.page.screenshot({clip: {x: wall[0], y: wall[1], width: 2, height: 2}}));
    if (px.data[0] < 240 || px.data[1] > 15 || px.data[2] < 240)
      fail('the broken picture is drawn as ' + [px.data[0], px.data[1], px.data[2]].join(','));
    const broken = game.warnings.filter((w) => /level01_background/.test(w));
    if (broken.length !== 1) fail(broken.length + ' messages about the broken picture');
    step('a broken picture is a magenta box with one message: ' + broken[0]);
    await game.close();

    // 7. Time to level 1's first frame; frame times of level 1 (six midges flying) and of the
    // level map (sixty buttons); then share and rate from the menu.
    game = await Game.open(browser, base + '?trace=1&level=1');
    await game.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await game.page.waitForFunction(() => Module.trickery.stats.firstFrame[1] !== undefined, null, {timeout: 20000});
    metrics.firstFrame = await game.page.evaluate(() => Module.trickery.stats.firstFrame[1]);
    const frameTimes = async () => {
      await game.page.evaluate(() => { Module.trickery.stats.frameMs.length = 0; });
      await game.page.waitForTimeout(2500);
      return game.page.evaluate(() => {
        const ms = Module.trickery.stats.frameMs.slice().sort((x, y) => x - y);
        return {n: ms.length, mean: ms.reduce((x, y) => x + y, 0) / ms.length,
                p95: ms[Math.floor(ms.length * 0.95)]};
      });
    };
    await game.page.waitForTimeout(500);
    metrics.frame = await frameTimes();
    from = game.mark();
    await game.tapObject('MapButton');
    await game.active('Scroll View', true, 3, from);
    await game.page.waitForTimeout(800);
    metrics.mapFrame = await frameTimes();
    await game.page.keyboard.press('Escape');
    await game.page.waitForTimeout(800);
    if (await game.centre('LevelButton1')) await game.tapObject('MapCloseButton');
    await game.page.waitForTimeout(600);
    from = game.mark();
    await game.tapObject('MenuButton');
    await game.page.waitForTimeout(900);
    await game.tapObject('ShareButton');
    const shared = await game.event({ev: 'share'}, 3, from);
    await game.page.waitForTimeout(400);
    const clip = await game.page.evaluate(() => navigator.clipboard.readText());
    if (clip !== shared.text) fail('share put "' + clip + '" on the clipboard, not "' + shared.text + '"');
    step('share copies "' + clip + '" (the browser has no share sheet here)');
    // The machine is offline: the store answers from here.
    await game.context.route('https://play.google.com/**', (route) =>
      route.fulfill({status: 200, contentType: 'text/html', body: '<title>store</title>'}));
    const popup = game.context.waitForEvent('page', {timeout: 5000});
    from = game.mark();
    await game.tapObject('RateButton');
    const rated = await game.event({ev: 'url'}, 3, from);
    const tab = await popup;
    await tab.waitForURL(/play\.google\.com/, {timeout: 5000}).catch(() => null);
    if (!/^https:\/\/play\.google\.com\//.test(tab.url()))
      fail('rate (' + rated.address + ') opened ' + tab.url());
    step('rate opens the store page in a new tab: ' + tab.url());
    await game.close();

    // 8. Every level opens and draws without a message (missing pictures, sounds, fonts).
    game = await Game.open(browser, base + '?trace=1&level=1');
    const last = Number(process.env.WEB_TEST_LAST_LEVEL || 60);
    for (let n = 1; n <= last; ++n) {
      game.events = [];
      game.warnings = [];
      await game.page.goto(base + '?trace=1&level=' + n);
      await game.scene(n, 20);
      await game.page.waitForTimeout(400);
      if (game.warnings.length) fail('level ' + n + ': ' + game.warnings.join('; '));
    }
    if (game.errors.length) fail('page errors: ' + game.errors.join('; '));
    step('levels 1-' + last + ' open and draw without a message');
    await game.close();

    // 9. Without local storage the game plays on, warning once.
    game = await Game.open(browser, base + '?trace=1&level=1', () => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The page has no storage', 'SecurityError'); },
      });
    });
    await game.scene(1, 20);
    await game.page.waitForTimeout(500);
    const storageWarnings = game.warnings.filter((w) => /local storage/.test(w));
    if (storageWarnings.length !== 1)
      fail('without local storage: ' + storageWarnings.length + ' warnings: ' + storageWarnings.join('; '));
    await solveLevel1(game);
    step('without local storage: one warning, level 1 still plays and wins');
    await game.close();

    // 10. Local storage full: the game plays on with one warning for all its failed writes.
    game = await Game.open(browser, base + '?trace=1&level=1', () => {
      Storage.prototype.setItem = function() {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await game.scene(1, 20);
    await solveLevel1(game);
    from = game.mark();
    await nextLevel(game);
    await game.scene(2, 5, from);
    const full = game.warnings.filter((w) => /local storage/.test(w));
    if (full.length !== 1) fail('with local storage full: ' + full.length + ' warnings: ' + full.join('; '));
    step('local storage full: one warning (' + full[0] + '), the game goes on');
    await game.close();

    // 11. A desktop browser without touch or motion: the mouse is the finger, S shakes.
    const DESKTOP = {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, locale: 'en-US'};
    game = await Game.open(browser, base + '?trace=1&level=1', null, null, DESKTOP);
    await game.scene(1, 20);
    await game.page.waitForTimeout(500);
    await solveLevel1(game, (p) => game.page.mouse.click(p[0], p[1]));
    if (await game.page.evaluate(() => Module.trickery.landscape())) fail('a desktop window shows the card');
    await game.page.evaluate(() => window.localStorage.setItem('MaxLevel', '20'));
    game.events = [];
    await game.page.goto(base + '?trace=1&level=21');
    await game.page.waitForFunction(() => window.Module && Module.trickery, null, {timeout: 30000});
    await game.scene(21, 20);
    await game.page.waitForTimeout(400);
    from = game.mark();
    await game.page.keyboard.press('s');
    await game.active('WinPanel', true, 8, from);
    step('desktop: level 1 won with mouse clicks, level 21 with the S key');
    await game.close();
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`web-metrics: page weight ${(metrics.weight / 1048576).toFixed(2)} MiB transferred (gzip)`);
  console.log(`web-metrics: level 1 first frame ${metrics.firstFrame.toFixed(0)} ms after navigation`);
  for (const [what, f] of [['level 1', metrics.frame], ['level map', metrics.mapFrame]]) {
    console.log(`web-metrics: ${what} frame (step + draw, ${f.n} frames) mean ${f.mean.toFixed(2)} ms, ` +
                `95th percentile ${f.p95.toFixed(2)} ms`);
  }
  console.log('web-test: OK');
}

main().catch((e) => {
  console.error('web-test: FAILED: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
