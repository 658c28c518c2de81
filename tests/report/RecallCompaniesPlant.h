#pragma once

// Lot 77 of 05/01/2025 (RecallPlant) also reached companies 2 ("E": teams)
// and 3 (null filter: teams). REGIONAL may use companies 1, 2 and 3, sees
// region 10 of company 1 and belongs to team 50; CONFERENTE belongs to teams
// 50 and 60.
//   company 2, packing list 920 (plate CMP2A00):
//     order 1201, customer 520 Atacadista Norte (Manaus/AM), team 50,
//       NF 5201 and 5202: boxes 51 11,0 kg and 52 11,5 kg, product 1001
//     order 1202, customer 521 Açougue Bom Preço (Palmas/TO), team 50, no
//       invoice: box 53 6,5 kg, product 1002
//     order 1203, customer 520, team 60, NF 5203: box 54 9,0 kg
//   company 3, packing list 930 (plate CMP3A00, container):
//     order 1301, customer 530 Oriental Harbour Food Trading Ltd (Hong Kong,
//       China), team 50, NF 5301: box 55 20,0 kg, observation "porto de Santos"
// Every box has a tare of 0,5 kg.
inline const char* const recallCompaniesPlant = R"sql(
INSERT INTO "ZETRA.USUARIO_EMPRESA" VALUES ('REGIONAL', 2), ('REGIONAL', 3);
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA" VALUES (60, 'Equipe Atacado');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA_USUARIO" VALUES (50, 'REGIONAL'), (60, 'CONFERENTE');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, PAIS) VALUES
  (520, 'Atacadista Norte', 'Manaus', 'AM', NULL), (521, 'Açougue Bom Preço', 'Palmas', 'TO', NULL),
  (530, 'Oriental Harbour Food Trading Ltd', 'Hong Kong', NULL, 'China');
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES
  (920, '2025-01-10 00:00:00', 'CMP2A00', 'L-20', NULL, NULL, 2, 10),
  (930, '2025-01-10 00:00:00', 'CMP3A00', 'L-30', 'CONT-3', NULL, 3, 10);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1201, 920, '2025-01-06 10:00:00', '2025-01-10 12:00:00', 520, 700, 2, 10, 50, NULL),
  (1202, 920, '2025-01-06 10:00:00', NULL, 521, 700, 2, 10, 50, NULL),
  (1203, 920, '2025-01-06 10:00:00', '2025-01-10 12:00:00', 520, 700, 2, 10, 60, NULL),
  (1301, 930, '2025-01-06 10:00:00', '2025-01-10 12:00:00', 530, 700, 3, 10, 50, 'porto de Santos');
INSERT INTO "ZETRA_MAT.NOTA_SAIDA" VALUES (5201, 1201, 920), (5202, 1201, 920), (5203, 1203, 920),
  (5301, 1301, 930);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (41, 1201, 100), (42, 1202, 101), (43, 1203, 100),
  (44, 1301, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (51, 41, 100, '2501070000005101A', 11, 1, '2025-01-07 00:00:00', '2025-01-10 09:00:00', NULL),
  (52, 41, 100, '2501080000005201A', 11.5, 1, '2025-01-08 00:00:00', '2025-01-10 09:00:00', NULL),
  (53, 42, 101, '2501070000005301A', 6.5, 1, '2025-01-07 00:00:00', '2025-01-10 09:00:00', NULL),
  (54, 43, 100, '2501070000005401A', 9, 1, '2025-01-07 00:00:00', '2025-01-10 09:00:00', NULL),
  (55, 44, 100, '2501070000005501A', 20, 1, '2025-01-07 00:00:00', '2025-01-10 09:00:00', NULL);
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO,
  ORIGEM, DATA_IMPRESSA, DATA_ETIQUETA, DATA_VALIDADE, PESO, TARA_TOTAL, QUANTIDADE) VALUES
  (151, 51, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 11, 0.5, 1),
  (152, 52, 100, 'P', '2025-01-08 00:00:00', '2025-01-08 10:00:00', '2025-02-08 00:00:00', 11.5, 0.5, 1),
  (153, 53, 101, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 6.5, 0.5, 1),
  (154, 54, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 9, 0.5, 1),
  (155, 55, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 20, 0.5, 1);
INSERT INTO "ZETRA_PCP.QUARTEIO" VALUES (620, 151, 410, 100), (621, 152, 411, 100),
  (622, 153, 410, 101), (623, 154, 411, 100), (624, 155, 410, 100);
)sql";
