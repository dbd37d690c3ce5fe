import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

export const BUILD = fileURLToPath(new URL('../../build/', import.meta.url));

/** Starts a program that has a scratch folder to itself. `stop` ends it and removes the folder. */
export function launch(program, argumentsFor, stdio) {
  const folder = mkdtempSync(join(tmpdir(), 'passlane-'));
  const child = spawn(program, argumentsFor(folder), { stdio });
  const ended = once(child, 'exit');
  const stop = async () => {
    child.kill();
    await ended;
    rmSync(folder, { recursive: true, force: true, maxRetries: 10 });
  };
  return { child, ended, stop };
}

/** Asks again and again until the answer is truthy, and gives it. */
export async function eventually(what, ask, patienceSeconds = 120) {
  for (const deadline = Date.now() + patienceSeconds * 1000; Date.now() < deadline; await sleep(50)) {
    const answer = await ask();
    if (answer) return answer;
  }
  throw new Error(`gave up waiting for ${what}`);
}

function lineReader(stream) {
  const lines = createInterface({ input: stream })[Symbol.asyncIterator]();
  return async () => (await lines.next()).value ?? Promise.reject(new Error('the program has ended'));
}

/** The real server on a free loopback port, serving that folder of the web build. */
export async function startServer(site) {
  const { child, stop } = launch(
    join(BUILD, 'release/bin/passlane-server'),
    (folder) => ['--listen', '127.0.0.1:0', '--db', join(folder, 'test.db'), '--web', join(BUILD, 'web', site)],
    ['ignore', 'pipe', 'inherit'],
  );
  const url = (await lineReader(child.stdout)()).replace('listening on ', '');
  return { url, pageUrl: url.replace(/^ws/, 'http'), stop };
}

/** The desktop game under playtest, running in real time. */
export function startDesktop(serverUrl) {
  const { child, stop } = launch(
    join(BUILD, 'release/bin/playtest'),
    (folder) => ['--server', serverUrl, '--data-dir', folder, '--pace', '1'],
    ['pipe', 'pipe', 'ignore'],
  );
  const nextLine = lineReader(child.stdout);
  const attempt = (command) => (child.stdin.write(`${command}\n`), nextLine());
  return {
    stop,
    tap: (path) => eventually(`${path} on the desktop`, async () => (await attempt(`tap ${path}`)) === 'ok'),
    async do(command) {
      const answer = await attempt(command);
      if (!answer.startsWith('ok')) throw new Error(`${command}: ${answer}`);
      return answer.slice(3);
    },
  };
}
